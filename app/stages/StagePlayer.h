// Plays one line of a stage's solution (game/level/StageSolution.h) headless,
// through the real game: a run of its own (the desktop stand-ins with the
// scripted SDK, whose ads end at once as the steps say: watched by default),
// a fresh save in a folder of its own (removed afterwards), the fixed frame
// time and the solution's seed. The scene is loaded with its stage as
// `--scene S --stage N` would, the line's steps are played as a script, and
// the play ends at the scene's first clear or game over, or when no ending
// has come `settleSeconds` after the last step. Then the ending, the scene's
// facts and the line's checks are compared with what the line expects.
//
// Used by `velmora play-stage`, by `velmora validate`, by the tests and the benchmarks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/level/StageSolution.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::App {

struct StagePlayReport {
  // Which ending came first: Clear, GameOver, or None.
  StageEnding ending = StageEnding::None;
  // Game time from the scene's start to the ending (or to the end of the play).
  float seconds = 0.0F;
  int frames = 0;
  // What the scene told of its stage at the end.
  Engine::Json facts = Engine::Json::object();
  // What kept the line from playing as written: a failed step, a second ending, a scene that would not start.
  std::vector<std::string> problems;

  // "clear after 3.20 s (192 frames), dead: Boy"
  std::string Describe() const;
  // Where the play differs from what the line expects (ending, facts, checks), with the problems met; empty
  // when the line played as written.
  std::vector<std::string> Mismatches(const StageLine& line) const;
  bool AsExpected(const StageLine& line) const { return Mismatches(line).empty(); }
  // The ending and facts alone, for comparing plays.
  bool SameOutcome(const StagePlayReport& other) const { return ending == other.ending && facts == other.facts; }

  // Filled by the player: the line's checks that failed at the end.
  std::vector<std::string> failedChecks;
};

struct StagePlaySettings {
  std::optional<unsigned long long> seed;  // the solution's own when left out
  std::optional<int> screenWidth;          // the solution's screen when left out
  std::optional<int> screenHeight;
  float frameSeconds = 1.0F / 60.0F;
  std::vector<std::string> assetRoots;  // added after the shipped assets
  // SDK answers set before the scene starts, as --sdk KEY=VALUE sets them ({"ISOPPO", true}).
  std::vector<std::pair<std::string, nlohmann::json>> sdk;
  // Called once the scene has loaded with its stage, before the first frame (tests set up what it reads).
  std::function<void(Engine::World&)> started;
  // Called after every frame of the play (benchmarks time them, tests look at the world).
  std::function<void(Engine::World&)> afterFrame;
};

class StagePlayer {
 public:
  static StagePlayReport Play(const StageSolution& solution, const StageLine& line,
                              const StagePlaySettings& settings = {});
};

}  // namespace Velmora::App
