// The naive plays of a code typed on keys (the payment keypad, the phone's
// lock screen): entries of the code's length typed from habit, without
// reading the code the stage shows: one digit over and over, for every key,
// the keys counted up from 1 and down from 9. They are typed when the
// solution types its code, and what the solution does after (enter) follows.
#include <fmt/format.h>

#include <cctype>
#include <set>

#include "app/automation/ObjectFinder.h"
#include "app/stages/naive/NaivePlays.h"
#include "engine/core/World.h"

namespace Velmora::App {

namespace {

using Engine::Json;

// The digit a step types ("Terminal/Key5" types 5), or -1.
int KeyDigit(const Json& step) {
  if (step.value("do", "") != "tap" || !step.contains("object") || !step["object"].is_string()) return -1;
  const std::string path = step["object"].get<std::string>();
  const std::string name = path.substr(path.rfind('/') + 1);
  if (name.size() != 4 || name.rfind("Key", 0) != 0 || !std::isdigit(static_cast<unsigned char>(name[3]))) return -1;
  return name[3] - '0';
}

std::vector<NaivePlay> CodePlays(const StageSolution& solution, const Engine::World& world) {
  const Json& steps = solution.solution.steps;
  size_t first = 0;
  while (first < steps.size() && KeyDigit(steps[first]) < 0) ++first;
  size_t last = first;
  while (last < steps.size() && KeyDigit(steps[last]) >= 0) ++last;
  if (first == steps.size()) return {};
  const std::string path = steps[first]["object"].get<std::string>();
  const std::string keys = path.substr(0, path.rfind('/') + 1) + "Key";
  std::vector<int> digits;
  for (int digit = 0; digit <= 9; ++digit)
    if (FindScriptObject(world, keys + std::to_string(digit), true) != nullptr) digits.push_back(digit);
  if (digits.empty()) return {};
  const size_t length = last - first;
  std::vector<std::string> entries;
  for (const int digit : digits) entries.emplace_back(length, static_cast<char>('0' + digit));
  std::string up;
  std::string down;
  for (size_t i = 0; i < length; ++i) {
    up += static_cast<char>('0' + digits[(std::ranges::find(digits, 1) - digits.begin() + i) % digits.size()]);
    down += static_cast<char>('0' + digits[(digits.size() * length + digits.size() - 1 - i) % digits.size()]);
  }
  entries.push_back(up);
  entries.push_back(down);
  std::vector<NaivePlay> plays;
  std::set<std::string> seen;
  for (const auto& entry : entries) {
    if (!seen.insert(entry).second) continue;
    NaivePlay play;
    play.name = "types " + entry;
    for (size_t i = 0; i < first; ++i) play.steps.push_back(steps[i]);
    for (const char digit : entry) play.steps.push_back({{"do", "tap"}, {"object", keys + digit}});
    for (size_t i = last; i < steps.size(); ++i) play.steps.push_back(steps[i]);
    plays.push_back(std::move(play));
  }
  return plays;
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_NAIVE_PLAYS("MealsPayment", Velmora::App::CodePlays)
VELMORA_REGISTER_NAIVE_PLAYS("UnLock", Velmora::App::CodePlays)
