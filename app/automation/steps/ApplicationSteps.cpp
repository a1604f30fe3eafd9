// The application and the calendar: pause and resume (what a phone does when
// the player leaves the game and comes back), focus, quit, and the clock.
#include <fmt/format.h>

#include "app/automation/InstantStep.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "app/automation/UtcTime.h"

namespace Velmora::App {

namespace {

// Reading the step changes nothing; the pause happens when the lambda is called with the script's
// context.
std::unique_ptr<Step> ReadPause(StepReader&) {
  return std::make_unique<InstantStep>([](ScriptContext& c) { c.GetWorld().GetApplication().SetPaused(true); });
}
std::unique_ptr<Step> ReadResume(StepReader&) {
  return std::make_unique<InstantStep>([](ScriptContext& c) { c.GetWorld().GetApplication().SetPaused(false); });
}
std::unique_ptr<Step> ReadFocus(StepReader& reader) {
  // A focus step without the field gives focus; losing it takes "focused": false.
  const bool focused = reader.Bool("focused", true);
  return std::make_unique<InstantStep>(
      [focused](ScriptContext& c) { c.GetWorld().GetApplication().SetFocused(focused); });
}
std::unique_ptr<Step> ReadQuit(StepReader&) {
  return std::make_unique<InstantStep>([](ScriptContext& c) { c.GetWorld().GetApplication().Quit(); });
}

// {"do": "clock", "set": "2025-03-01T08:30:00Z" | unix seconds, "advance": seconds, "frozen": bool}
std::unique_ptr<Step> ReadClock(StepReader& reader) {
  if (!reader.Has("set") && !reader.Has("advance") && !reader.Has("frozen"))
    reader.FailStep("needs 'set' (a UTC time), 'advance' (seconds) or 'frozen' (true or false)");
  // Optionals separate "not given" from real values: "set": 0 is the epoch and "frozen": false is
  // a request to run again.
  std::optional<long long> set;
  if (auto value = reader.OptionalValue("set")) {
    if (value->is_string()) {
      set = ParseUtcTime(value->get<std::string>());
      if (!set) reader.Fail("set", "must be a UTC time like \"2025-03-01T08:30:00Z\", not " + value->dump());
    } else {
      // A value that is not a string is read as whole seconds. The bounds keep to four-digit
      // years: 253402300799 is 9999-12-31T23:59:59.
      set = reader.Integer("set", -62135596800LL, 253402300799LL);
    }
  }
  const std::optional<double> advance = reader.OptionalNumber("advance", -1e10, 1e10);
  const std::optional<bool> frozen = reader.OptionalBool("frozen");
  // Captures by value, since these locals are gone when the step runs.
  return std::make_unique<InstantStep>([set, advance, frozen](ScriptContext& c) {
    // Setting comes before advancing, so a step with both lands at the sum: 08:30:00 advanced by
    // 60 is 08:31:00. The reverse order would overwrite the advance.
    if (set) c.Clock().Set(c.GetWorld(), *set);
    if (advance) c.Clock().Advance(c.GetWorld(), *advance);
    // The test asks whether "frozen" was given; its value is then inverted, because the clock
    // stores whether it follows frames.
    if (frozen) c.Clock().SetFollowsFrames(!*frozen);
  });
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("pause", Velmora::App::ReadPause)
VELMORA_REGISTER_SCRIPT_ACTION("resume", Velmora::App::ReadResume)
VELMORA_REGISTER_SCRIPT_ACTION("focus", Velmora::App::ReadFocus)
VELMORA_REGISTER_SCRIPT_ACTION("quit", Velmora::App::ReadQuit)
VELMORA_REGISTER_SCRIPT_ACTION("clock", Velmora::App::ReadClock)
