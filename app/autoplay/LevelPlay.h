// One level of the autoplay: the stage's solution (game/level/StageSolution.h)
// played as a script against the level scene the game loaded, as
// `velmora play-stage` plays it on a scene of its own. The play is over at
// the scene's first clear (any steps still to come are dropped: the result
// screen is next) or when it cannot clear any more: a game over, a step that
// failed, or no ending within the solution's settle time after its last step.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/automation/ScriptClock.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/rx/Disposable.h"
#include "game/level/GameSceneBase.h"
#include "game/level/StageSolution.h"

namespace Velmora::App {

class ScriptSdk;

class LevelPlay {
 public:
  enum class State { Playing, Cleared, Failed };

  // The scene has just loaded (objects awake, none started); starts the solution's steps.
  LevelPlay(Engine::World& world, const std::string& scene, int stage, ScriptClock& clock, ScriptSdk& sdk);
  ~LevelPlay();
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  // After every frame while the level scene runs.
  void AfterFrame();
  State GetState() const { return m_state; }
  const std::string& Problem() const { return m_problem; }
  float SecondsToClear() const { return m_clearedAt.value_or(Now()); }
  int Frames() const { return m_clearFrames.value_or(m_frames); }

  // The seed a stage's solution plays with, for the world's random draws (0 when there is no solution).
  static unsigned long long SeedOf(const std::string& scene, int stage);

 private:
  void Fail(std::string problem);
  float Now() const;

  Engine::World& m_world;
  std::string m_scene;
  int m_stage;
  std::shared_ptr<const StageSolution> m_solution;
  std::ostringstream m_scriptOut;
  std::unique_ptr<ScriptRunner> m_script;
  Engine::CompositeDisposable m_subscriptions;
  State m_state = State::Playing;
  std::string m_problem;
  bool m_clear = false;
  bool m_gameOver = false;
  float m_startTime = 0.0F;
  float m_stepsDoneAt = 0.0F;
  int m_frames = 0;
  std::optional<float> m_clearedAt;
  std::optional<int> m_clearFrames;
};

}  // namespace Velmora::App
