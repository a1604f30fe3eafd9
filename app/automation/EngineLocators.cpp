// Where the engine's objects are on the screen and what they say, for the
// automation: a UI rectangle's centre, a collider's centre as the main camera
// sees it, and the text of UI texts and 3D text labels.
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

// The centre of the rectangle itself (not of its bounding box), so a rotated
// or pivoted rectangle is hit in its middle.
std::optional<Vector2> UiRectangleCentre(const GameObject& object) {
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  if (rect == nullptr || rect->GetCanvas() == nullptr) return std::nullopt;
  const auto corners = rect->WorldCorners();
  const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5F;
  return Vector2(centre.x, centre.y);
}

// Only a collider in front of the main camera has a place on the screen.
std::optional<Vector2> ColliderCentre(const GameObject& object) {
  const auto* collider = object.GetComponent<Engine::Collider>();
  if (collider == nullptr) return std::nullopt;
  const Engine::Camera* camera = Engine::Camera::Main(object.GetWorld());
  if (camera == nullptr) return std::nullopt;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
  if (!(screen.z > 0.0F)) return std::nullopt;
  return Vector2(screen.x, screen.y);
}

std::optional<std::string> UiText(const GameObject& object) {
  const auto* text = object.GetComponent<Engine::Text>();
  return text != nullptr ? std::optional<std::string>(text->GetText()) : std::nullopt;
}

std::optional<std::string> LabelText(const GameObject& object) {
  const auto* text = object.GetComponent<Engine::TextMesh>();
  return text != nullptr ? std::optional<std::string>(text->GetText()) : std::nullopt;
}

const bool kRegistered = ScreenLocators::Register(0, "a UI rectangle", UiRectangleCentre) &&
                         ScreenLocators::Register(10, "a collider in front of the main camera", ColliderCentre) &&
                         TextReaders::Register("Text", UiText) && TextReaders::Register("TextMesh", LabelText);

}  // namespace

}  // namespace Velmora::App
