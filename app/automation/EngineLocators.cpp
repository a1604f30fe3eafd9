// How scripts find the engine's objects on the screen and read their text:
// a UI rectangle at its centre, a scene collider at the centre of its bounds
// seen through the main camera; the text of a UI label or a 3D label.
#include "app/automation/PointerTarget.h"
#include "app/automation/TextReaders.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace Velmora::App {

namespace {

using Engine::GameObject;
using Engine::Vector2;

std::optional<Vector2> UiRectangleCentre(const GameObject& object) {
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  if (rect == nullptr || rect->GetCanvas() == nullptr) return std::nullopt;
  return rect->ScreenRect().Center();
}

std::optional<Vector2> ColliderCentre(const GameObject& object) {
  const auto* collider = object.GetComponent<Engine::Collider>();
  if (collider == nullptr) return std::nullopt;
  const Engine::Camera* camera = Engine::Camera::Main(object.GetWorld());
  if (camera == nullptr) return std::nullopt;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
  if (screen.z <= 0.0F) return std::nullopt;  // behind the camera
  return Vector2{screen.x, screen.y};
}

std::optional<std::string> LabelText(const GameObject& object) {
  if (const auto* text = object.GetComponent<Engine::Text>()) return text->text;
  if (const auto* mesh = object.GetComponent<Engine::TextMesh>()) return mesh->text;
  return std::nullopt;
}

[[maybe_unused]] const bool g_rectangles = ScreenLocators::Register(100, "UI rectangle", UiRectangleCentre);
[[maybe_unused]] const bool g_colliders = ScreenLocators::Register(200, "collider", ColliderCentre);
[[maybe_unused]] const bool g_labels = TextReaders::Register("label", LabelText);

}  // namespace

}  // namespace Velmora::App
