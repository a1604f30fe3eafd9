// {"do": "save", "key": "coin", "value": 500} sets a saved value in the
// store's cache, as the game's setters do; "apply": true also writes it to
// disk. A key the game does not know needs its "kind".
// {"do": "saveFault", "fault": "disk-full"} makes the store's writes fail from
// then on ("write", "disk-full", "rename", ":N" for the next N writes only);
// "none" heals the disk.
#include <fmt/format.h>

#include "app/automation/InstantStep.h"
#include "app/automation/SaveInspector.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveFaults.h"

namespace Velmora::App {

namespace {

std::unique_ptr<Step> ReadSave(StepReader& reader) {
  std::string key = reader.String("key");
  if (key.empty()) reader.Fail("key", "must name a saved key");
  std::optional<SaveKind> kind = KnownSaveKind(key);
  if (auto named = reader.OptionalString("kind")) {
    const auto given = SaveKindFromShortName(*named);
    if (!given) reader.Fail("kind", "must be one of bool, int, long, float, string, list");
    if (kind && *kind != *given)
      reader.Fail("kind", fmt::format("is not the kind the game saves '{}' as ({})", key, SaveKindShortName(*kind)));
    kind = given;
  }
  if (!kind) reader.FailStep(fmt::format("'{}' is not a key this game saves: give its 'kind'", key));
  std::string error;
  auto value = SaveValueFromJson(*kind, reader.Value("value"), error);
  if (!value) reader.Fail("value", fmt::format("does not fit '{}': {}", key, error));
  if (std::string problem = SaveValueProblem(key, *value); !problem.empty())
    reader.Fail("value", "is out of range: " + problem);
  const bool apply = reader.Bool("apply", false);
  return std::make_unique<InstantStep>(
      [key, value = *value, apply](ScriptContext&) { DataSerializer::Instance().SetData(key, value, apply); });
}

std::unique_ptr<Step> ReadSaveFault(StepReader& reader) {
  const std::string text = reader.String("fault");
  SaveFault fault;
  if (text != "none") {
    std::string error;
    auto parsed = SaveFaults::Parse(text, error);
    if (!parsed) reader.Fail("fault", "is not none or a fault: " + error);
    fault = *parsed;
  }
  return std::make_unique<InstantStep>([fault](ScriptContext&) { SaveFaults::Inject(fault); });
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("save", Velmora::App::ReadSave)
VELMORA_REGISTER_SCRIPT_ACTION("saveFault", Velmora::App::ReadSaveFault)
