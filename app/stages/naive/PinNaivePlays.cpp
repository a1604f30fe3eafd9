// The pins' naive plays: every pin of the stage pulled, in every order, at a
// fast pace (a pull every 0.2 s) and at a slow one (every 2 s), after the
// bonus offer answered as the solution answers it.
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "app/stages/naive/NaivePlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/pin/Pin.h"

namespace Velmora::App {

namespace {

using Engine::Json;

constexpr float kFirstPullSeconds = 0.6F;
constexpr float kFastSeconds = 0.2F;
constexpr float kSlowSeconds = 2.0F;

bool NamesPin(const Json& step, const std::vector<std::string>& pins) {
  for (const char* field : {"object", "fromObject"})
    if (step.contains(field) && step[field].is_string() &&
        std::ranges::find(pins, step[field].get<std::string>()) != pins.end())
      return true;
  return false;
}

std::vector<NaivePlay> PinPlays(const StageSolution& solution, const Engine::World& world) {
  std::vector<std::string> pins;
  for (const auto* pin : world.FindObjectsOfType<Game::Pin::Pin>()) pins.push_back(ScriptPath(pin->GetGameObject()));
  std::ranges::sort(pins);
  if (pins.empty()) return {};
  // The steps before the solution's first pull: the bonus offer answered.
  Json prefix = Json::array();
  for (const auto& step : solution.solution.steps) {
    if (NamesPin(step, pins)) break;
    prefix.push_back(step);
  }
  while (!prefix.empty() && prefix.back().value("do", "") == "wait") prefix.erase(prefix.size() - 1);
  std::vector<NaivePlay> plays;
  std::vector<size_t> order(pins.size());
  std::iota(order.begin(), order.end(), size_t{0});
  do {
    for (const bool fast : {true, false}) {
      NaivePlay play;
      play.everyPinFast = fast;
      play.steps = prefix;
      std::string names;
      for (size_t i = 0; i < order.size(); ++i) {
        const float wait = i == 0 ? kFirstPullSeconds : (fast ? kFastSeconds : kSlowSeconds);
        play.steps.push_back({{"do", "wait"}, {"seconds", wait}});
        play.steps.push_back({{"do", "tap"}, {"object", pins[order[i]]}});
        const std::string& path = pins[order[i]];
        names += (i == 0 ? "" : ", ") + path.substr(path.rfind('/') + 1);
      }
      play.name = names + (fast ? " fast" : " slow");
      plays.push_back(std::move(play));
    }
  } while (std::ranges::next_permutation(order).found);
  return plays;
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_NAIVE_PLAYS("Pin", Velmora::App::PinPlays)
