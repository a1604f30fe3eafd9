// The debug options from a script, as the window's options panel (F2) edits them:
//   {"do": "debug", "set": "Level", "value": 0}     writes an option as the panel would
//   {"do": "debug", "run": "UnlockAllSkin"}          presses an action's button
//   {"do": "debug"}                                  prints every option, by category
//   {"expect": "debug", "option": "Level", "equals": 1}
// Options are registered by the game's start-up hooks, so names are checked
// when the step runs.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "app/automation/InstantStep.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "engine/core/DebugOptionsRegistry.h"

namespace Velmora::App {

namespace {

using Engine::DebugOptionsRegistry;

// A script value as the registry's text: numbers and switches as JSON writes them, texts as they are.
std::string AsText(const nlohmann::json& value) {
  // dump() would put quotation marks around a string, and they would become part of the option's
  // value. A number 0 becomes 0 and a switch becomes true or false.
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Does its whole work in Begin, which returns passed or failed at once. The name is unused when
// printing, and the value is used only when setting.
class DebugStep final : public Step {
 public:
  enum class Mode { Print, Set, Run };
  DebugStep(Mode mode, std::string name, std::string value)
      : m_mode(mode), m_name(std::move(name)), m_value(std::move(value)) {}

  StepResult Begin(ScriptContext& context) override {
    switch (m_mode) {
      case Mode::Print:
        for (const auto& category : DebugOptionsRegistry::Categories())
          for (const auto& option : category.options) {
            // An entry without a readable value is shown as an action.
            const auto value = DebugOptionsRegistry::Read(option.name);
            context.Out() << category.name << "/" << option.name << " = " << (value ? *value : "(action)") << "\n";
          }
        // Lines end in a plain newline, so one flush after the loop brings the whole list out.
        context.Out() << std::flush;
        return StepResult::Passed();
      case Mode::Set:
        // The registry reports failure as a text and success as an empty one; Run below follows
        // the same convention.
        if (std::string error = DebugOptionsRegistry::Write(m_name, m_value); !error.empty())
          return StepResult::Failed(fmt::format("debug option '{}' set to '{}'", m_name, m_value), error);
        return StepResult::Passed();
      case Mode::Run:
        if (std::string error = DebugOptionsRegistry::Run(m_name); !error.empty())
          return StepResult::Failed(fmt::format("debug action '{}' run", m_name), error);
        return StepResult::Passed();
    }
    // Each mode returns inside the switch; this return covers the path after it.
    return StepResult::Passed();
  }

 private:
  Mode m_mode;
  std::string m_name;
  std::string m_value;
};

// Picks the mode from the fields present: "run", "set", or neither, which means print.
std::unique_ptr<Step> ReadDebug(StepReader& reader) {
  const bool set = reader.Has("set");
  const bool run = reader.Has("run");
  if (set && run) reader.FailStep("takes 'set' or 'run', not both");
  if (run) {
    std::string name = reader.String("run");
    if (name.empty()) reader.Fail("run", "must name a debug action");
    return std::make_unique<DebugStep>(DebugStep::Mode::Run, std::move(name), "");
  }
  if (set) {
    std::string name = reader.String("set");
    if (name.empty()) reader.Fail("set", "must name a debug option");
    const nlohmann::json& value = reader.Value("value");
    // Only single values pass, because AsText would turn an array or object into JSON text and
    // write that to the option.
    if (!value.is_string() && !value.is_number() && !value.is_boolean())
      reader.Fail("value", "must be a number, true or false, or a text");
    return std::make_unique<DebugStep>(DebugStep::Mode::Set, std::move(name), AsText(value));
  }
  return std::make_unique<DebugStep>(DebugStep::Mode::Print, "", "");
}

// Compares an option's text from the registry with the wanted value, as numbers when the script
// gives a number and as text otherwise.
class DebugValueCondition final : public Condition {
 public:
  DebugValueCondition(std::string name, nlohmann::json equals) : m_name(std::move(name)), m_equals(std::move(equals)) {}

  ConditionResult Check(ScriptContext& /*context*/) const override {
    const std::string expected = fmt::format("debug option '{}' = {}", m_name, m_equals.dump());
    std::string error;
    const auto value = DebugOptionsRegistry::Read(m_name, &error);
    // Read fills in the error when it has no value, and that text becomes what the check reports
    // as found.
    if (!value) return {false, expected, error};
    if (m_equals.is_number()) {
      char* end = nullptr;
      const double found = std::strtod(value->c_str(), &end);
      const double wanted = m_equals.get<double>();
      // The whole text must be a number: an unmoved end pointer means nothing was parsed, and a
      // leftover character refuses "12abc". The tolerance is relative with a floor: 0.001 for a
      // wanted 1000, 0.000001 for a wanted 0. So 1 also matches "1.0".
      const bool same =
          end != value->c_str() && *end == '\0' && std::abs(found - wanted) <= 1e-6 * std::max(1.0, std::abs(wanted));
      return {same, expected, *value};
    }
    // Exact text, so true matches "true" but not "1".
    return {*value == AsText(m_equals), expected, *value};
  }

 private:
  std::string m_name;
  nlohmann::json m_equals;
};

std::unique_ptr<Condition> ReadDebugValue(StepReader& reader) {
  std::string name = reader.String("option");
  if (name.empty()) reader.Fail("option", "must name a debug option");
  const nlohmann::json& equals = reader.Value("equals");
  if (!equals.is_string() && !equals.is_number() && !equals.is_boolean())
    reader.Fail("equals", "must be a number, true or false, or a text");
  // The constructor takes the JSON by value, so the condition owns a copy and does not depend on
  // the reader.
  return std::make_unique<DebugValueCondition>(std::move(name), equals);
}

}  // namespace

}  // namespace Velmora::App

// The same name can serve an action and a condition, because the registry keeps them in separate
// maps.
VELMORA_REGISTER_SCRIPT_ACTION("debug", Velmora::App::ReadDebug)
VELMORA_REGISTER_SCRIPT_CONDITION("debug", Velmora::App::ReadDebugValue)
