// Shows or hides an object by its path, as the game itself would (a dialog a
// rule shows, a panel a test wants out of the way):
//   {"do": "setActive", "object": "Services/ServicesCanvas/RatingDialog", "active": true}
// Hidden objects are found too; a path that names nothing fails the step.
#include <fmt/format.h>

#include "app/automation/ObjectFinder.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::App {

namespace {

class SetActiveStep final : public Step {
 public:
  SetActiveStep(std::string object, bool active) : m_object(std::move(object)), m_active(active) {}

  StepResult Begin(ScriptContext& context) override {
    Engine::GameObject* object = FindScriptObject(context.GetWorld(), m_object, true);
    if (object == nullptr) return StepResult::Failed(fmt::format("an object '{}'", m_object), "none");
    object->SetActive(m_active);
    return StepResult::Passed();
  }

 private:
  std::string m_object;
  bool m_active;
};

std::unique_ptr<Step> ReadSetActive(StepReader& reader) {
  std::string object = reader.String("object");
  if (object.empty()) reader.Fail("object", "must name an object by its path or name");
  if (!reader.Has("active")) reader.Fail("active", "must be true or false");
  const bool active = reader.Bool("active", true);
  return std::make_unique<SetActiveStep>(std::move(object), active);
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("setActive", Velmora::App::ReadSetActive)
