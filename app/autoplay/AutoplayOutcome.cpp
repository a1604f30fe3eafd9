#include "app/autoplay/AutoplayOutcome.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::App {

int AutoplayOutcome::Cleared() const {
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const LevelRecord& r) { return r.cleared; }));
}

std::string AutoplayOutcome::Summary() const {
  std::string text = "autoplay summary\n";
  text += fmt::format("  seed: {}\n", seed);
  text += fmt::format("  levels: {} to {} of a ladder of {} (level sequence {}), {} cleared\n", firstLevel, lastLevel,
                      ladderLevels, levelSequence, Cleared());
  float seconds = 0.0F;
  for (const auto& record : levels) seconds += record.secondsToClear;
  text += fmt::format("  frames: {} ({:.1f} min of play at 60 frames a second, {:.1f} min of it inside the levels)\n",
                      frames, static_cast<double>(frames) / 3600.0, seconds / 60.0F);
  std::string screens;
  for (const auto& [scene, loads] : sceneLoads)
    screens += fmt::format("{}{} x{}", screens.empty() ? "" : ", ", scene, loads);
  text += "  screens around the levels: " + (screens.empty() ? std::string("none") : screens) + "\n";
  std::string results;
  for (const auto& [result, count] : adResults)
    results += fmt::format("{}{} {}", results.empty() ? "" : ", ", count, result);
  text += fmt::format("  ads asked for: {}{}\n", adsAsked, results.empty() ? "" : " (ended: " + results + ")");
  if (!levels.empty()) {
    const LevelRecord& last = levels.back();
    text += fmt::format("  at the end: coins {}, relation {} ({:.2f}), gift gauge {:.2f}, gifts received {}\n",
                        last.coins, last.relation, last.relationGauge, last.giftGauge, last.gifts);
  }
  text += fmt::format("  saved-progress checks: {}\n", invariantChecks);
  text += fmt::format("  cpu time: {:.1f} s\n", cpuSeconds);
  if (!stateHash.empty()) text += "  state-hash: " + stateHash + "\n";
  text += Clean() ? "  result: clean\n" : "  result: FAILED: " + failure + "\n";
  return text;
}

}  // namespace Velmora::App
