/*
 * Gathers per-scene tallies and turns a finished run's numbers into the printed text. Visit finds
 * or creates the entry that the run's event and frame counting add to. The totals, the unvisited
 * list and the text are computed from the fields on demand, so they are right only once the run
 * has stopped filling them. Small helpers build the bracketed and comma-separated parts. Peak
 * memory comes from the process, and the caller stores it in the report before printing.
 */
#include "app/monkey/MonkeyReport.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>

namespace Velmora::App {

namespace {

int Sum(const std::map<int, int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0,
                         [](int total, const auto& entry) { return total + entry.second; });
}

// Brings its own leading space and brackets, so the caller can append it straight after a total:
// clears {3: 2, 5: 1} give " (level 3 x2, level 5 x1)" and an empty map gives nothing. The map's
// order keeps levels ascending.
std::string PerLevel(const std::map<int, int>& counts) {
  std::string text;
  for (const auto& [level, count] : counts)
    text += fmt::format("{}level {} x{}", text.empty() ? "" : ", ", level, count);
  return text.empty() ? "" : " (" + text + ")";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

}  // namespace

int MonkeyReport::Cleared() const { return Sum(cleared); }
int MonkeyReport::Failed() const { return Sum(failed); }

// A new name goes at the end, which keeps the scenes in the order first reached. The reference
// points into the vector, so use it at once: the next new scene may move the entries.
SceneVisit& MonkeyReport::Visit(const std::string& name) {
  for (auto& visit : scenes)
    if (visit.name == name) return visit;
  scenes.push_back({name, 0, 0});
  return scenes.back();
}

std::vector<std::string> MonkeyReport::UnvisitedScenes() const {
  std::vector<std::string> unvisited;
  // An entry alone is not a visit: counting a frame also creates one, with loads still 0. The
  // scene must have been loaded at least once.
  for (const auto& name : gameScenes)
    if (std::none_of(scenes.begin(), scenes.end(), [&](const SceneVisit& v) { return v.name == name && v.loads > 0; }))
      unvisited.push_back(name);
  return unvisited;
}

std::string MonkeyReport::ToText(bool withMemory) const {
  std::string text = "monkey report\n";
  text += fmt::format("  seed: {}\n", seed);
  text += "  gesture weights: " + weights.Describe() + "\n";
  // Counts play time at a fixed 60 frames a second, not by the wall clock: 90 frames print as 1.5
  // s.
  text += fmt::format("  frames: {} ({:.1f} s of play at 60 frames a second)\n", frames,
                      static_cast<double>(frames) / 60.0);
  text += fmt::format("  launches: {} ({} after the game closed itself)\n", launches, quitsByGame);
  std::string visited;
  for (const auto& visit : scenes)
    visited +=
        fmt::format("{}{} (loaded {}x, {} frames)", visited.empty() ? "" : ", ", visit.name, visit.loads, visit.frames);
  text += "  scenes visited: " + (visited.empty() ? std::string("none") : visited) + "\n";
  text += "  scenes of the game not visited: " + Joined(UnvisitedScenes()) + "\n";
  if (!missingScenes.empty()) text += "  scenes the game names but this build lacks: " + Joined(missingScenes) + "\n";
  text += fmt::format("  levels cleared: {}{}\n", Cleared(), PerLevel(cleared));
  text += fmt::format("  levels failed: {}{}\n", Failed(), PerLevel(failed));
  std::string results;
  for (const auto& [result, count] : adResults)
    results += fmt::format("{}{} {}", results.empty() ? "" : ", ", count, result);
  text += fmt::format("  ads asked for: {}{}\n", adsShown, results.empty() ? "" : " (ended: " + results + ")");
  text += fmt::format(
      "  input: {} taps and {} drags on things that take input, {} taps and {} drags anywhere, {} back presses, {} "
      "trips to the background, {} bursts of typing\n",
      input.targetTaps, input.targetDrags, input.looseTaps, input.looseDrags, input.backPresses, input.pauses,
      input.typings);
  if (withMemory) text += fmt::format("  peak memory: {:.1f} MiB\n", static_cast<double>(peakMemoryKb) / 1024.0);
  text += fmt::format("  warnings logged: {}\n", warnings);
  text += fmt::format("  errors logged: {}\n", errors.size());
  for (const auto& error : errors) text += "    " + error + "\n";
  text += fmt::format("  invariant checks: {}, failed: {}\n", invariantChecks, invariantFailures.size());
  for (const auto& failure : invariantFailures) text += "    " + failure + "\n";
  // Zero seconds means no stretch was recorded, and the scene name would be empty, so the line is
  // left out.
  if (longestStill.seconds > 0.0)
    text += fmt::format("  longest stretch without a visible step: {:.1f} s in scene '{}'\n", longestStill.seconds,
                        longestStill.scene);
  text += "  stuck: " + (stuck ? stuck->Describe() : std::string("no")) + "\n";
  if (!startProblem.empty()) text += "  the game did not start: " + startProblem + "\n";
  if (!snapshot.empty()) text += "  the screen at the failure (targets and object tree): " + snapshot + "\n";
  text += std::string("  result: ") + (Clean() ? "clean" : "FAILED") + "\n";
  return text;
}

long long PeakMemoryKb() {
  rusage usage{};
  // A failed query gives 0 rather than an error. The figure is a high-water mark for the whole
  // process, so it does not fall between runs in one process.
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace Velmora::App
