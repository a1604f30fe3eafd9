// How a stage of a level scene is played to its end, kept as data beside the
// stage: a solution that clears it and named losing lines, each a list of
// automation script steps (tap, drag, hold, wait, key, sdk outcomes, checks:
// the format of `velmora --script`) with the ending it must reach. After the
// ending, `facts` are compared with what the scene tells of its stage
// (GameSceneBase::StageFacts) and `checks` run as script checks.
// `velmora play-stage` plays one stage's lines, `velmora validate` every line.
//
//   { "type": "StageSolution", "scene": "Pin", "stage": 3,
//     "solution": { "ending": "clear", "facts": { "dead": [] },
//                   "steps": [ { "do": "tap", "object": "Canvas/BonusRoot/NoThanks" },
//                              { "do": "wait", "seconds": 0.5 },
//                              { "do": "tap", "object": "PinStage03/Pin2" } ] },
//     "losing": [ { "name": "knife first", "ending": "gameOver",
//                   "steps": [ { "do": "tap", "object": "PinStage03/Pin1" } ] } ] }
//
// Endings: "clear" and "gameOver" (the scene's own streams, the first one
// wins), "none" (neither within `settleSeconds` of game time after the last
// step: a stage that cannot be lost) and "notClear" (a game over, or none).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora {

enum class StageEnding { Clear, GameOver, None, NotClear };
const char* ToString(StageEnding ending);

struct StageLine {
  std::string name;
  StageEnding ending = StageEnding::Clear;
  // Automation script steps, as `--script` reads them.
  Engine::Json steps = Engine::Json::array();
  // What the scene must tell of its stage at the end (GameSceneBase::StageFacts), field by field.
  Engine::Json facts = Engine::Json::object();
  // Script checks ({"expect": ...}) that must hold at the end.
  Engine::Json checks = Engine::Json::array();

  static void Describe(Engine::Fields<StageLine>& f) {
    f.Field("name", &StageLine::name)
        .Field("ending", &StageLine::ending)
        .Field("steps", &StageLine::steps)
        .Field("facts", &StageLine::facts)
        .Field("checks", &StageLine::checks);
  }
};

struct StageSolution {
  static constexpr const char* TypeName = "StageSolution";

  std::string scene;
  int stage = 1;
  // The seed of the plays; traffic and crowds are drawn from it.
  unsigned long long seed = 1;
  // How long a line may stay without an ending after its last step, in seconds of game time.
  float settleSeconds = 20.0F;
  // The script's screen: the size its points and offsets were written for.
  Engine::Vector2 screen{540.0F, 960.0F};
  StageLine solution;
  std::vector<StageLine> losing;

  static void Describe(Engine::Fields<StageSolution>& f) {
    f.Field("scene", &StageSolution::scene)
        .Field("stage", &StageSolution::stage)
        .Field("seed", &StageSolution::seed)
        .Field("settleSeconds", &StageSolution::settleSeconds)
        .Field("screen", &StageSolution::screen)
        .Field("solution", &StageSolution::solution)
        .Field("losing", &StageSolution::losing);
  }

  // The line named `name` ("solution", or a losing line's name), or null.
  const StageLine* Line(const std::string& name) const;

  // The solution kept for a scene's stage, or null; `assetName` gets the solution's own name.
  static std::shared_ptr<const StageSolution> For(const std::string& scene, int stage,
                                                  std::string* assetName = nullptr);
  // The names of every solution under the asset roots.
  static std::vector<std::string> AllNames();
};

}  // namespace Velmora

template <>
struct Velmora::Engine::EnumNames<Velmora::StageEnding> {
  static constexpr std::array names{"clear", "gameOver", "none", "notClear"};
};
