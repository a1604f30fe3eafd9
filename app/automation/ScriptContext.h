// What a running step sees: the world, the input it feeds, where the step
// began (frame, game time, real time, the event log), the script's screen,
// the script clock, and where text output goes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "app/automation/ScriptClock.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Velmora::App {

class ScriptSdk;

class ScriptContext {
 public:
  ScriptContext(Engine::World& world, ScriptClock& clock, std::ostream& out, ScriptSdk* sdk = nullptr)
      : m_world(world), m_clock(clock), m_out(out), m_sdk(sdk) {}

  Engine::World& GetWorld() const { return m_world; }
  Engine::Input& GetInput() const { return m_world.GetSystem<Engine::Input>(); }
  ScriptClock& Clock() const { return m_clock; }
  std::ostream& Out() const { return m_out; }
  // The publisher SDK the script drives; null when the run has none.
  ScriptSdk* Sdk() const { return m_sdk; }

  int StepNumber() const { return m_stepNumber; }
  // Frames run since the step began.
  int FramesInStep() const { return m_world.GetTime().frameCount - m_stepFrame; }
  float GameSecondsInStep() const { return m_world.GetTime().time - m_stepTime; }
  // Unscaled game time: how long a finger holds (the same in every run of the script).
  float RealSecondsInStep() const { return m_world.GetTime().unscaledTime - m_stepUnscaledTime; }
  // Wall-clock seconds since the step began: what the timeouts count, however fast the frames run.
  double WallSecondsInStep() const { return WallSeconds() - m_stepWallSeconds; }
  // Where wall-clock seconds come from (a steady clock; tests put their own). Empty: the steady clock.
  static void SetWallClock(std::function<double()> clock);
  static double WallSeconds();
  // How many event records there were when step `number` began (0 for steps not begun).
  std::size_t EventsBeforeStep(int number) const;

  // Script points are written for the script's screen; the game's may differ.
  void SetScriptScreen(Engine::Vector2 size) { m_scriptScreen = size; }
  Engine::Vector2 ToScreen(Engine::Vector2 scriptPoint) const;
  Engine::Vector2 ScaleOffset(Engine::Vector2 scriptOffset) const { return ToScreen(scriptOffset); }

  // Kept by the runner.
  void BeginStep(int number);

 private:
  Engine::World& m_world;
  ScriptClock& m_clock;
  std::ostream& m_out;
  ScriptSdk* m_sdk = nullptr;
  int m_stepNumber = 0;
  int m_stepFrame = 0;
  float m_stepTime = 0.0F;
  float m_stepUnscaledTime = 0.0F;
  double m_stepWallSeconds = 0.0;
  std::vector<std::size_t> m_eventsAtStep;
  std::optional<Engine::Vector2> m_scriptScreen;
};

}  // namespace Velmora::App
