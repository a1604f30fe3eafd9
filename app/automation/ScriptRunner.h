// Plays a script against the running game. It is a frame observer of the
// Runner: the first steps run before the first frame, and after every frame
// the running step advances and the steps after it begin, so input that a
// step pushes is read by the next frame. The run stops when every step has
// held (exit 0) or at the first step that fails (exit 1), whose number, what
// it expected and what it found are reported.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/automation/Script.h"
#include "app/automation/ScriptClock.h"
#include "app/automation/ScriptContext.h"

namespace Velmora::App {

class ScriptRunner {
 public:
  ScriptRunner(Script script, Engine::World& world, ScriptClock& clock, std::ostream& out, ScriptSdk* sdk = nullptr);

  // Runs the steps that need no frame; call once before the first frame.
  void Begin();
  // After each frame; false once the script has ended (passed or failed).
  bool AfterFrame();
  // The run is over: a script still running fails (the game quit or hit its frame limit).
  void End();

  bool IsFinished() const { return m_finished; }
  bool Passed() const { return m_finished && !m_failure; }
  // The failing step's number, or 0.
  int FailedStep() const { return m_failure ? m_failure->step : 0; }
  // "script step 3 (expect text) failed: expected ..., found ..."
  std::string FailureMessage() const;
  // "script passed: 7 steps in 94 frames"
  std::string SummaryMessage() const;
  int ExitCode() const { return Passed() ? 0 : 1; }

 private:
  struct Failure {
    int step = 0;
    std::string label;
    std::string expected;
    std::string found;
  };
  void Pump(bool afterFrame);
  void Fail(const ScriptStep& step, std::string expected, std::string found);
  void RecordStep(const ScriptStep& step, const char* result);

  Script m_script;
  Engine::World& m_world;
  ScriptContext m_context;
  std::size_t m_current = 0;
  bool m_begun = false;  // the current step's Begin has run
  bool m_finished = false;
  bool m_quitDuringRun = false;
  int m_startFrame = 0;
  std::optional<Failure> m_failure;
};

}  // namespace Velmora::App
