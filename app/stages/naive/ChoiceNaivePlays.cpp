// The naive plays of the stages that are a few picks among a handful of
// choices (the answers of a chat, a talk or the shop, the vendor's drinks,
// the flowers): the same choice every time, for each choice, and, where a
// stage asks more than once, a few picks at random. Each pick is made when
// the solution makes its own (a choice that is not shown then cannot be
// picked, and the play ends there without a clear).
#include <fmt/format.h>

#include <random>

#include "app/automation/ObjectFinder.h"
#include "app/stages/naive/NaivePlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Velmora::App {

namespace {

using Engine::Json;

constexpr int kRandomPlays = 8;

struct Pick {
  size_t step = 0;    // the solution's step that makes it
  std::string field;  // "object" (a tap) or "fromObject" (a drag)
  std::vector<std::string> choices;
};

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The choices beside a chosen object: its parent's children whose names start with `prefix`.
std::vector<std::string> Choices(const Engine::World& world, const std::string& chosen, const std::string& prefix) {
  const auto slash = chosen.rfind('/');
  if (slash == std::string::npos || LastName(chosen).rfind(prefix, 0) != 0) return {};
  const Engine::GameObject* parent = FindScriptObject(world, chosen.substr(0, slash), true);
  if (parent == nullptr) return {};
  std::vector<std::string> choices;
  for (const auto* child : parent->GetTransform().Children())
    if (child->GetGameObject().Name().rfind(prefix, 0) == 0)
      choices.push_back(chosen.substr(0, slash + 1) + child->GetGameObject().Name());
  return choices.size() >= 2 ? choices : std::vector<std::string>{};
}

NaivePlay Played(const StageSolution& solution, const std::vector<Pick>& picks, const std::vector<size_t>& chosen) {
  NaivePlay play;
  size_t next = 0;
  for (size_t i = 0; i < solution.solution.steps.size(); ++i) {
    Json step = solution.solution.steps[i];
    if (next < picks.size() && picks[next].step == i) {
      const std::string& choice = picks[next].choices[chosen[next] % picks[next].choices.size()];
      step[picks[next].field] = choice;
      step.erase("note");
      play.name += (next == 0 ? "" : ", ") + LastName(choice);
      ++next;
    }
    play.steps.push_back(std::move(step));
  }
  return play;
}

NaivePlayMaker ChoicePlays(std::string prefix) {
  return [prefix](const StageSolution& solution, const Engine::World& world) {
    std::vector<Pick> picks;
    for (size_t i = 0; i < solution.solution.steps.size(); ++i) {
      const Json& step = solution.solution.steps[i];
      for (const char* field : {"object", "fromObject"}) {
        if (!step.contains(field) || !step[field].is_string()) continue;
        auto choices = Choices(world, step[field].get<std::string>(), prefix);
        if (!choices.empty()) picks.push_back({i, field, std::move(choices)});
      }
    }
    std::vector<NaivePlay> plays;
    if (picks.empty()) return plays;
    size_t most = 0;
    for (const auto& pick : picks) most = std::max(most, pick.choices.size());
    std::vector<std::vector<size_t>> tried;
    for (size_t k = 0; k < most; ++k) {
      tried.emplace_back(picks.size(), k);
      plays.push_back(Played(solution, picks, tried.back()));
      plays.back().name =
          "always " + LastName(picks.front().choices[k % picks.front().choices.size()]) + ": " + plays.back().name;
    }
    if (picks.size() > 1) {
      std::mt19937 random(static_cast<unsigned>(solution.stage) * 7919U + 17U);
      for (int n = 0, attempts = 0; n < kRandomPlays && attempts < 100; ++attempts) {
        std::vector<size_t> chosen;
        for (const auto& pick : picks)
          chosen.push_back(std::uniform_int_distribution<size_t>(0, pick.choices.size() - 1)(random));
        if (std::ranges::find(tried, chosen) != tried.end()) continue;
        tried.push_back(chosen);
        plays.push_back(Played(solution, picks, chosen));
        plays.back().name = "at random: " + plays.back().name;
        ++n;
      }
    }
    return plays;
  };
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_NAIVE_PLAYS("Chat", Velmora::App::ChoicePlays("Answer"))
VELMORA_REGISTER_NAIVE_PLAYS("Talk", Velmora::App::ChoicePlays("Answer"))
VELMORA_REGISTER_NAIVE_PLAYS("Shopping", Velmora::App::ChoicePlays("Answer"))
VELMORA_REGISTER_NAIVE_PLAYS("Vendor", Velmora::App::ChoicePlays("Drink"))
VELMORA_REGISTER_NAIVE_PLAYS("PickFlower", Velmora::App::ChoicePlays("Flower"))
