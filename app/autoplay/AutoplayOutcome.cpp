/*
 * Works out the figures of an autoplay from the raw data the run left in the outcome: levels
 * cleared, levels to be played, peak memory, memory growth and the printed summary. Nothing here
 * changes the outcome; each figure is computed afresh from the level records and counters. Summary
 * draws on the other methods and leaves out the memory line when no memory was measured.
 */
#include "app/autoplay/AutoplayOutcome.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::App {

int AutoplayOutcome::Cleared() const {
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const LevelRecord& r) { return r.cleared; }));
}

long long AutoplayOutcome::LevelsAskedFor() const {
  if (laps <= 1) return lastLevel - firstLevel + 1;
  // Several laps are the rest of the first, the whole ones between, and the last up to lastLevel:
  // a ladder of 50 from 3 to 10 in three laps gives 48 + 50 + 10 = 108. The cast keeps the product
  // from overflowing an int.
  return (ladderLevels - firstLevel + 1) + static_cast<long long>(laps - 2) * ladderLevels + lastLevel;
}

long long AutoplayOutcome::PeakKiB() const {
  long long peak = 0;
  for (const auto& record : levels) peak = std::max(peak, record.peakKiB);
  return peak;
}

std::optional<AutoplayOutcome::MemoryGrowth> AutoplayOutcome::Growth() const {
  const int count = static_cast<int>(levels.size());
  // Below four levels a quarter rounds down to zero and the windows would be empty.
  if (count < 4) return std::nullopt;
  MemoryGrowth figures;
  // The two windows never overlap: 250 levels give 100 at each end, 40 levels give 10.
  figures.window = count >= 200 ? 100 : count / 4;
  for (int i = 0; i < figures.window; ++i) {
    figures.firstKiB = std::max(figures.firstKiB, levels[static_cast<size_t>(i)].residentKiB);
    figures.lastKiB = std::max(figures.lastKiB, levels[static_cast<size_t>(count - 1 - i)].residentKiB);
  }
  // Zero stands for memory that was not measured; leaving here also keeps the division below from
  // a zero divisor.
  if (figures.firstKiB <= 0 || figures.lastKiB <= 0) return std::nullopt;
  figures.growth = static_cast<double>(figures.lastKiB) / static_cast<double>(figures.firstKiB) - 1.0;
  return figures;
}

std::string AutoplayOutcome::Summary() const {
  std::string text = "autoplay summary\n";
  text += fmt::format("  seed: {}\n", seed);
  text += fmt::format("  levels: {} to {} of a ladder of {} (level sequence {}{}), {} cleared\n", firstLevel, lastLevel,
                      ladderLevels, levelSequence, laps > 1 ? fmt::format(", {} times round", laps) : "", Cleared());
  float seconds = 0.0F;
  for (const auto& record : levels) seconds += record.secondsToClear;
  // 3600 frames make a minute at 60 a second, so 5400 frames print as 1.5 min.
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
  if (const long long peak = PeakKiB(); peak > 0) {
    text += fmt::format("  peak memory: {:.1f} MiB", static_cast<double>(peak) / 1024.0);
    if (const auto growth = Growth())
      text += fmt::format(
          "; resident after the first {} levels at most {:.1f} MiB, after the last {} {:.1f} MiB ({:+.1f}%)",
          growth->window, static_cast<double>(growth->firstKiB) / 1024.0, growth->window,
          static_cast<double>(growth->lastKiB) / 1024.0, growth->growth * 100.0);
    text += "\n";
  }
  if (!stateHash.empty()) text += "  state-hash: " + stateHash + "\n";
  text += Clean() ? "  result: clean\n" : "  result: FAILED: " + failure + "\n";
  return text;
}

}  // namespace Velmora::App
