// {"do": "sdk", "set": {"ISOPPO": true, "vlogo": "0", "positions.skin.ready": false}}
// {"do": "sdk", "set": "positions.skin.ready=false"} (or a list of such texts, as --sdk takes them)
// {"do": "sdk", "outcome": "failure", "position": "skin", "playAgain": true, "once": true}
// Changes the publisher SDK's answers while the game runs, and (with the
// scripted SDK) how its ads end: "success", "failure" or "notReady", at one
// position or, without "position", at every position.
#include <fmt/format.h>

#include "app/automation/ScriptContext.h"
#include "app/automation/ScriptSdk.h"
#include "app/automation/StepRegistry.h"

namespace Velmora::App {

namespace {

// ReadSdk fills the public fields and checks how they combine; Begin then applies the settings in
// their order, followed by the ads' outcome. The first refusal ends the step, and settings applied
// before it are not undone.
class SdkStep final : public Step {
 public:
  std::vector<std::pair<std::string, nlohmann::json>> settings;
  // Needed beside outcome, because an empty outcome already stands for "not ready" and so cannot
  // also mean that the script gave none.
  bool setsOutcome = false;
  std::optional<Platform::AdCompletion> outcome;  // nullopt: not ready
  std::optional<std::string> position;
  bool once = false;

  StepResult Begin(ScriptContext& context) override {
    ScriptSdk* sdk = context.Sdk();
    // A run may have no SDK that a script can drive; the step then fails, even if it would only
    // have changed settings.
    if (sdk == nullptr) return StepResult::Failed("a publisher SDK the script can drive", "none in this run");
    for (const auto& [key, value] : settings)
      if (std::string problem = sdk->Apply(key, value); !problem.empty())
        return StepResult::Failed(fmt::format("the SDK to take {} = {}", key, value.dump()), problem);
    if (setsOutcome)
      if (std::string problem = sdk->SetOutcome(position, outcome, once); !problem.empty())
        return StepResult::Failed("the SDK to take the ads' outcome", problem);
    return StepResult::Passed();
  }
};

std::unique_ptr<Step> ReadSdk(StepReader& reader) {
  auto step = std::make_unique<SdkStep>();
  if (auto set = reader.OptionalValue("set")) {
    // Splits at the first '=', so "a=b=c" sets a to "b=c". The value stays a text:
    // "positions.skin.ready=false" passes on the text "false", while the object form passes on a
    // JSON false. An empty value is accepted, an empty key is not.
    const auto fromText = [&](const nlohmann::json& entry) {
      const std::string text = entry.is_string() ? entry.get<std::string>() : "";
      const auto eq = text.find('=');
      if (!entry.is_string() || eq == std::string::npos || eq == 0)
        reader.Fail("set", "must hold KEY=VALUE texts as --sdk takes them, not " + ShortJson(entry));
      step->settings.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    };
    // An empty object or an empty list matches no branch and ends in the error below, so a "set"
    // that would change nothing is refused.
    if (set->is_object() && !set->empty()) {
      for (const auto& [key, value] : set->items()) {
        // Nested objects and lists are refused; a deeper setting is named by a dotted key.
        if (value.is_structured()) reader.Fail("set." + key, "must be a text, a number or true/false");
        step->settings.emplace_back(key, value);
      }
    } else if (set->is_string()) {
      fromText(*set);
    } else if (set->is_array() && !set->empty()) {
      for (const auto& entry : *set) fromText(entry);
    } else {
      reader.Fail("set",
                  "must be an object of settings, as in {\"ISOPPO\": true, \"vlogo\": \"0\"}, or "
                  "KEY=VALUE texts, not " +
                      set->dump());
    }
  }
  if (auto name = reader.OptionalString("outcome")) {
    step->setsOutcome = true;
    // playAgain is read only for a success or a failure, since only these carry a completion. For
    // "notReady", outcome stays empty and setsOutcome alone records the choice.
    if (*name == "success" || *name == "failure") {
      step->outcome =
          Platform::AdCompletion{*name == "success" ? Platform::AdResult::Success : Platform::AdResult::Failed,
                                 reader.Bool("playAgain", false)};
    } else if (*name != "notReady") {
      reader.Fail("outcome", "must be \"success\", \"failure\" or \"notReady\", not \"" + *name + "\"");
    }
  }
  step->position = reader.OptionalString("position");
  step->once = reader.Bool("once", false);
  if (!step->setsOutcome && step->settings.empty()) reader.FailStep("needs 'set' or 'outcome'");
  // These fields only qualify an outcome, so giving them with "set" alone is reported and not
  // silently ignored.
  if (!step->setsOutcome && (step->position || reader.Has("playAgain") || step->once))
    reader.FailStep("'position', 'playAgain' and 'once' go with 'outcome'");
  // An ad that is not ready never ends, so there is no completion that playAgain could belong to.
  if (step->setsOutcome && !step->outcome && reader.Has("playAgain"))
    reader.Fail("playAgain", "goes with a success or a failure");
  if (step->once && !step->position) reader.Fail("once", "needs a 'position'");
  return step;
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("sdk", Velmora::App::ReadSdk)
