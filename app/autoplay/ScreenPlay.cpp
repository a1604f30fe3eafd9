/*
 * Turns the chooser's decisions into pointer input, one step per frame: release a held press,
 * count down a wait, or look and press. With a wait of 20 frames, the first 20 calls count down,
 * call 21 can press, call 22 releases, and call 43 is the next look. When there is nothing to
 * press, the wait stays at zero and the screen is looked at again on the next frame.
 */
#include "app/autoplay/ScreenPlay.h"

#include "app/automation/ObjectFinder.h"
#include "app/automation/PointerTarget.h"
#include "app/automation/ScriptSdk.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// An answer of NotReady has no completion and is passed on as an empty value.
std::optional<Platform::AdCompletion> Completion(AdAnswer answer) {
  switch (answer) {
    case AdAnswer::Watched:
      return Platform::AdCompletion{Platform::AdResult::Success, false};
    case AdAnswer::Failed:
      return Platform::AdCompletion{Platform::AdResult::Failed, false};
    case AdAnswer::NotReady:
    default:
      return std::nullopt;
  }
}

std::optional<Vector2> PointOf(const World& world, const std::string& path) {
  GameObject* object = FindScriptObject(world, path, false);
  if (object == nullptr) return std::nullopt;
  // Objects without a Selectable, such as plain touch areas, pass this test.
  if (const auto* selectable = object->GetComponent<Selectable>();
      selectable != nullptr && !selectable->IsInteractable())
    return std::nullopt;
  auto point = ScreenLocators::Locate(*object);
  // The right and bottom limits are exclusive: on a screen 1080 wide, x = 1079.5 counts and x =
  // 1080 does not.
  if (!point || point->x < 0.0F || point->y < 0.0F || point->x >= static_cast<float>(Screen::Width()) ||
      point->y >= static_cast<float>(Screen::Height()))
    return std::nullopt;
  return point;
}

}  // namespace

std::vector<const ScreenButton*> ScreenPlay::Usable(const World& world, ScreenKind kind) {
  std::vector<const ScreenButton*> usable;
  for (const ScreenButton& button : ButtonsOf(kind))
    if (PointOf(world, button.object)) usable.push_back(&button);
  return usable;
}

void ScreenPlay::AfterFrame(World& world) {
  Input& input = world.GetSystem<Input>();
  // Lets go at the point that was pressed, even if the button has since moved or vanished.
  if (m_release) {
    input.PushPointerUp(*m_release);
    m_release.reset();
    m_wait = kLookFrames;
    return;
  }
  if (m_wait > 0) {
    --m_wait;
    return;
  }
  // Read before Choose, which already records the new press; read later, the count would be one
  // too high.
  const int before = Presses();
  const auto press = m_chooser.Choose(Usable(world, m_chooser.Kind()));
  if (!press) return;
  const auto point = PointOf(world, press->button->object);
  if (!point) return;
  // The screen as it is before the press (rendered between two frames, so the press is not in it yet).
  if (m_beforePress) m_beforePress(world, before);
  // Every video asked for from now on ends so, until the next press says otherwise.
  m_sdk.SetOutcome(std::nullopt, Completion(press->ad.value_or(AdAnswer::Watched)), false);
  input.PushPointerDown(*point);
  m_release = *point;
}

}  // namespace Velmora::App
