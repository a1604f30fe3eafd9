/*
 * Judges one stage's share against the naive-play rules and words what it breaks, joining both
 * sentences when both rules fail.
 */
#include "app/stages/naive/NaiveRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "app/stages/naive/NaivePlayExplorer.h"

namespace Velmora::App {

namespace {

// The first few names, and how many more.
std::string Some(const std::vector<std::string>& names) {
  constexpr size_t kShown = 3;
  // The smaller of the two sizes keeps the end iterator inside a short list; five names give three
  // and "and 2 more".
  std::vector<std::string> shown(names.begin(), names.begin() + static_cast<long>(std::min(names.size(), kShown)));
  std::string text = fmt::format("{}", fmt::join(shown, "; "));
  if (names.size() > kShown) text += fmt::format(" and {} more", names.size() - kShown);
  return text;
}

}  // namespace

std::optional<std::string> NaiveRules::Broken(const NaiveShare& share, int stageCount) {
  if (!share.problem.empty()) return fmt::format("its naive plays cannot be played: {}", share.problem);
  std::vector<std::string> broken;
  // With 12 plays, 3 clears pass (12 > 12 is false) and 4 break the rule.
  if (share.stage >= NaivePlayExplorer::FirstStrictStage && share.TooEasy())
    broken.push_back(fmt::format("{} of its {} naive plays clear it (at most one in four may): {}", share.Clears(),
                                 share.plays, Some(share.clearing)));
  // For 10 stages the last third starts at 10 - 4 + 1 = 7.
  if (share.stage >= NaivePlayExplorer::FirstOfLastThird(stageCount) && !share.clearingFast.empty())
    broken.push_back(fmt::format("pulling every pin fast clears it: {}", Some(share.clearingFast)));
  if (broken.empty()) return std::nullopt;
  return fmt::format("{}", fmt::join(broken, "; and "));
}

}  // namespace Velmora::App
