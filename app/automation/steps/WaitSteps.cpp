// Waiting: a number of frames, seconds of game time, or until a condition
// holds (checked before the first frame and after each one, within a timeout
// of real seconds, so that a frozen game still ends the wait).
#include <fmt/format.h>

#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"

namespace Velmora::App {

namespace {

// Slack in seconds for times that end just short of their goal: 0.99995 s passes a wait of 1 s.
constexpr double kTimeEpsilon = 1e-4;

class WaitFrames final : public Step {
 public:
  explicit WaitFrames(int frames) : m_frames(frames) {}
  // Checking at once lets a wait of 0 frames pass without running one.
  StepResult Begin(ScriptContext& context) override { return Advance(context); }
  StepResult Advance(ScriptContext& context) override {
    return context.FramesInStep() >= m_frames ? StepResult::Passed() : StepResult::Running();
  }

 private:
  int m_frames = 0;
};

// Counts game time and has no timeout, so a positive wait goes on for as long as game time stands
// still.
class WaitSeconds final : public Step {
 public:
  explicit WaitSeconds(double seconds) : m_seconds(seconds) {}
  StepResult Begin(ScriptContext& context) override { return Advance(context); }
  StepResult Advance(ScriptContext& context) override {
    return context.GameSecondsInStep() + kTimeEpsilon >= m_seconds ? StepResult::Passed() : StepResult::Running();
  }

 private:
  double m_seconds = 0.0;
};

// Owns its condition and checks it anew on each call, so the failure text reports what the last
// check found.
class WaitUntil final : public Step {
 public:
  WaitUntil(std::unique_ptr<Condition> condition, double timeout)
      : m_condition(std::move(condition)), m_timeout(timeout) {}
  StepResult Begin(ScriptContext& context) override { return Advance(context); }
  StepResult Advance(ScriptContext& context) override {
    const ConditionResult result = m_condition->Check(context);
    // Tested before the timeout, so a condition that comes true right at the deadline still
    // passes, and a timeout of 0 still gets one check.
    if (result.holds) return StepResult::Passed();
    // Wall time, unlike the game time of WaitSeconds, runs on while the game is frozen.
    if (context.WallSecondsInStep() + kTimeEpsilon >= m_timeout)
      return StepResult::Failed(fmt::format("{} within {} s", result.expected, m_timeout),
                                fmt::format("{} after {} frames", result.found, context.FramesInStep()));
    return StepResult::Running();
  }

 private:
  std::unique_ptr<Condition> m_condition;
  double m_timeout = 10.0;
};

std::unique_ptr<Step> ReadWait(StepReader& reader) {
  const bool frames = reader.Has("frames");
  // The two are equal when both fields are given or neither is, so one test refuses both mistakes.
  if (frames == reader.Has("seconds")) reader.FailStep("needs exactly one of 'frames' and 'seconds'");
  if (frames) return std::make_unique<WaitFrames>(static_cast<int>(reader.Integer("frames", 0, 100'000'000)));
  return std::make_unique<WaitSeconds>(reader.Number("seconds", 0.0, 1e6));
}

std::unique_ptr<Step> ReadWaitUntil(StepReader& reader) {
  // The condition's fields, with its "expect", are read from the nested "until" object, while
  // "timeout" belongs to the step itself.
  StepReader until = reader.Nested("until");
  auto condition = StepRegistry::ReadCondition(until);
  // Without a timeout the wait gives up after 10 seconds.
  const double timeout = reader.OptionalNumber("timeout", 0.0, 1e6).value_or(10.0);
  return std::make_unique<WaitUntil>(std::move(condition), timeout);
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("wait", Velmora::App::ReadWait)
VELMORA_REGISTER_SCRIPT_ACTION("waitUntil", Velmora::App::ReadWaitUntil)
