/*
 * Turns each frame's pointer state into probe records. A press inside the rectangle sets
 * m_pressedInside, which lets later moves and the release count even outside it, and m_last holds
 * the point the next drag is measured from.
 */
#include "app/automation/InputProbe.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace Velmora::App {

bool InputProbe::Contains(Engine::Vector2 point) const {
  // A rectangle without a positive size accepts every point. Otherwise the far edges are excluded:
  // x 10 with width 100 covers 10 up to, but not including, 110.
  if (rect.z <= 0.0F || rect.w <= 0.0F) return true;
  return point.x >= rect.x && point.x < rect.x + rect.z && point.y >= rect.y && point.y < rect.y + rect.w;
}

void InputProbe::Note(const char* event, Engine::Vector2 at) const {
  Engine::EventLog::Record("probe", {{"probe", GetGameObject().Name()}, {"event", event}, {"x", at.x}, {"y", at.y}});
}

void InputProbe::Update() {
  const Engine::Input& input = Engine::Input::Current();
  const Engine::Vector2 position = input.PointerPosition();
  if (input.PointerPressed() && Contains(input.PressPosition())) {
    m_pressedInside = true;
    m_last = input.PressPosition();
    Note("press", m_last);
  }
  if (m_pressedInside && input.PointerMoved() && position != m_last) {
    const Engine::Vector2 delta = position - m_last;
    if (dragScale != 0.0F) GetTransform().Translate(Engine::Vector3(delta.x, delta.y, 0.0F) * dragScale, true);
    m_last = position;
    Note("drag", position);
  }
  // Separate tests, not else branches, let a press, drag and release in one frame all be noted, in
  // that order.
  if (input.PointerReleased() && m_pressedInside) {
    m_pressedInside = false;
    Note("release", position);
    if (Contains(position)) {
      ++m_taps;
      Note("tap", position);
      if (Engine::GameObject* target = toggle.Get()) target->SetActive(!target->ActiveSelf());
    }
  }
  if (input.GetKeyDown(Engine::KeyCode::Escape)) Note("back", position);
}

}  // namespace Velmora::App

VELMORA_REGISTER_COMPONENT(Velmora::App::InputProbe, "InputProbe")
