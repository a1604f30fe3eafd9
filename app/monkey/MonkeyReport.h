// What a monkey run saw, and whether it ended clean: the scenes it reached,
// the levels cleared and failed, the ads and how they ended, the input it
// gave, frames, launches, peak memory, errors logged, invariant checks and
// any stuck state. Everything but the peak memory follows from the seed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/monkey/MonkeyPlayer.h"
#include "app/monkey/StuckDetector.h"

namespace Velmora::App {

struct SceneVisit {
  std::string name;
  int loads = 0;
  long long frames = 0;
  bool operator==(const SceneVisit&) const = default;
};

struct MonkeyReport {
  unsigned long long seed = 0;
  long long frames = 0;
  int launches = 0;
  int quitsByGame = 0;                  // the game closed itself (the exit panel's quit); the monkey launched it again
  std::vector<SceneVisit> scenes;       // in the order first reached
  std::vector<std::string> gameScenes;  // the scenes of the game in this build (flow scenes and level scenes)
  std::vector<std::string> missingScenes;  // named by the flow or the level table but not in this build
  std::map<int, int> cleared;              // level number -> clears
  std::map<int, int> failed;               // level number -> game overs
  int adsShown = 0;
  std::map<std::string, int> adResults;  // "success", "failed", "not_ready" -> count
  MonkeyInputCounts input;
  int invariantChecks = 0;
  std::vector<std::string> invariantFailures;  // each with the frame and scene it was seen in
  std::optional<StuckState> stuck;
  StuckState longestStill;  // the longest stretch without a visible step
  MonkeyWeights weights;
  int warnings = 0;
  std::vector<std::string> errors;  // error log lines (a behaviour that threw shows up here)
  std::string startProblem;         // the game could not start
  std::string snapshot;             // the file that holds the screen at the failure
  long long peakMemoryKb = 0;

  bool Clean() const { return invariantFailures.empty() && !stuck && errors.empty() && startProblem.empty(); }
  int Cleared() const;
  int Failed() const;
  std::vector<std::string> UnvisitedScenes() const;
  SceneVisit& Visit(const std::string& name);
  // The report as printed; without the peak memory it is the same for the same seed.
  std::string ToText(bool withMemory = true) const;
};

// The peak resident memory of this process so far, in KiB.
long long PeakMemoryKb();

}  // namespace Velmora::App
