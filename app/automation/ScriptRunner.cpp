/*
 * Plays a script's steps in order, with Pump as the one loop that moves m_current forward. Begin
 * calls it before the first frame and AfterFrame calls it after a frame; the loop goes on until a
 * step reports Running, a step fails or the list is used up. Fail and the end of the list both set
 * m_finished, and m_failure tells the two apart. End turns a script that is still open into a
 * failure.
 */
#include "app/automation/ScriptRunner.h"

#include <fmt/format.h>

#include "engine/core/EventLog.h"

namespace Velmora::App {

// The screen is read from m_script because the parameter has already been moved from.
ScriptRunner::ScriptRunner(Script script, Engine::World& world, ScriptClock& clock, std::ostream& out, ScriptSdk* sdk)
    : m_script(std::move(script)), m_world(world), m_context(world, clock, out, sdk) {
  if (m_script.settings.screen) m_context.SetScriptScreen(*m_script.settings.screen);
}

// Pump(false) begins steps but advances none, so a step that reports Running here waits for
// AfterFrame.
void ScriptRunner::Begin() {
  m_startFrame = m_world.GetTime().frameCount;
  Pump(false);
  m_quitDuringRun = m_quitDuringRun || m_world.GetApplication().IsQuitRequested();
}

bool ScriptRunner::AfterFrame() {
  // The runner quits the game itself when the loop ends, so note a quit while the frames still run.
  m_quitDuringRun = m_quitDuringRun || m_world.GetApplication().IsQuitRequested();
  if (m_finished) return false;
  Pump(true);
  m_quitDuringRun = m_quitDuringRun || m_world.GetApplication().IsQuitRequested();
  return !m_finished;
}

// Changes nothing once the script has passed or failed. A step still open becomes the failure, and
// m_quitDuringRun picks its wording.
void ScriptRunner::End() {
  if (m_finished) return;
  if (m_current < m_script.steps.size()) {
    const ScriptStep& step = m_script.steps[m_current];
    Fail(step, "the step to finish", m_quitDuringRun ? "the game quit first" : "the run ended first (its frame limit)");
    return;
  }
  m_finished = true;
}

// Say step 1 is running when a frame ends: its Advance passes, step 2 begins and passes at once,
// and step 3 begins and reports Running, all in one call. Step 3 gets its first Advance after the
// next frame.
void ScriptRunner::Pump(bool afterFrame) {
  while (m_current < m_script.steps.size()) {
    ScriptStep& step = m_script.steps[m_current];
    StepResult result;
    try {
      if (!m_begun) {
        m_context.BeginStep(step.number);
        m_begun = true;
        result = step.step->Begin(m_context);
      } else if (afterFrame) {
        afterFrame = false;  // one Advance per frame
        // Checked before Advance, so a step over its time fails even if this frame would have
        // passed it. With a limit of 10, exactly 10 s still advances; the 1e-4 absorbs rounding.
        if (m_context.WallSecondsInStep() > m_script.settings.stepTimeout + 1e-4) {
          Fail(step, fmt::format("the step to end within {} s", m_script.settings.stepTimeout),
               fmt::format("it was still running after {} frames", m_context.FramesInStep()));
          return;
        }
        result = step.step->Advance(m_context);
      } else {
        return;  // running: wait for the next frame
      }
    } catch (const std::exception& e) {
      Fail(step, "the step to run", std::string("an error: ") + e.what());
      return;
    }
    switch (result.state) {
      case StepResult::State::Running:
        return;
      case StepResult::State::Failed:
        Fail(step, std::move(result.expected), std::move(result.found));
        return;
      case StepResult::State::Passed:
        RecordStep(step, "passed");
        ++m_current;
        m_begun = false;
        break;
    }
  }
  m_finished = true;
}

// The strings are moved into m_failure first, so the event has to read them from there.
void ScriptRunner::Fail(const ScriptStep& step, std::string expected, std::string found) {
  m_failure = Failure{step.number, step.label, std::move(expected), std::move(found)};
  m_finished = true;
  Engine::EventLog::Record("step", {{"number", step.number},
                                    {"step", step.label},
                                    {"result", "failed"},
                                    {"expected", m_failure->expected},
                                    {"found", m_failure->found}});
}

void ScriptRunner::RecordStep(const ScriptStep& step, const char* result) {
  Engine::EventLog::Record(
      "step",
      {{"number", step.number}, {"step", step.label}, {"result", result}, {"frames", m_context.FramesInStep()}});
}

std::string ScriptRunner::FailureMessage() const {
  if (!m_failure) return "";
  return fmt::format("script step {} ({}) failed: expected {}, found {}", m_failure->step, m_failure->label,
                     m_failure->expected, m_failure->found);
}

// Looks at m_failure alone, so it is meant for a script that has ended. Frames count from the
// Begin call.
std::string ScriptRunner::SummaryMessage() const {
  if (m_failure) return FailureMessage();
  const int frames = m_world.GetTime().frameCount - m_startFrame;
  return fmt::format("script passed: {} {} in {} {}", m_script.steps.size(),
                     m_script.steps.size() == 1 ? "step" : "steps", frames, frames == 1 ? "frame" : "frames");
}

}  // namespace Velmora::App
