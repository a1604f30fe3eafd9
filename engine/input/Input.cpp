/*
 * Collects pushed pointer, key and text events in m_queue and turns them into one frame's readable
 * state in OnFrameStart. A push also tells the push listeners at once, so they hear of an event
 * before the readers see it. Touches are first reduced to pointer events through one primary
 * finger. m_pushedHeld, m_touches and m_primaryTouch follow what has been pushed, while m_held and
 * m_position follow what a frame has applied, and the two sides can differ between frames.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

Input& Input::Current() { return World::Current().GetSystem<Input>(); }

void Input::PushPointerDown(Vector2 position) {
  // Set at push time, ahead of m_held, so that a finger landing before the next frame already
  // finds the pointer taken.
  m_pushedHeld = true;
  m_queue.push_back({Event::Kind::Down, position, KeyCode::None});
  Notify({InputEvent::Kind::PointerDown, position, KeyCode::None});
}
void Input::PushPointerMove(Vector2 position) {
  m_queue.push_back({Event::Kind::Move, position, KeyCode::None});
  Notify({InputEvent::Kind::PointerMove, position, KeyCode::None});
}
void Input::PushPointerUp(Vector2 position) {
  m_pushedHeld = false;
  m_queue.push_back({Event::Kind::Up, position, KeyCode::None});
  Notify({InputEvent::Kind::PointerUp, position, KeyCode::None});
}
void Input::PushKeyDown(KeyCode key) {
  m_queue.push_back({Event::Kind::KeyDown, {}, key});
  Notify({InputEvent::Kind::KeyDown, {}, key});
}
void Input::PushKeyUp(KeyCode key) {
  m_queue.push_back({Event::Kind::KeyUp, {}, key});
  Notify({InputEvent::Kind::KeyUp, {}, key});
}

int Input::AddPushListener(PushListener listener) {
  m_pushListeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

void Input::RemovePushListener(int id) {
  std::erase_if(m_pushListeners, [id](const auto& entry) { return entry.first == id; });
}

void Input::Notify(const InputEvent& event) {
  // Calls go through a copy, so a listener may add or remove listeners meanwhile; one removed
  // during the round is still called for this event.
  auto listeners = m_pushListeners;
  for (auto& [id, listener] : listeners) listener(event);
}
void Input::PushText(const std::string& utf8) {
  if (utf8.empty()) return;
  m_queue.push_back({Event::Kind::Text, {}, KeyCode::None, utf8});
  InputEvent event{InputEvent::Kind::Text, {}, KeyCode::None, utf8};
  Notify(event);
}

void Input::PushKeyPress(KeyCode key) {
  PushKeyDown(key);
  PushKeyUp(key);
}

void Input::PushTouchDown(int id, Vector2 position) {
  if (!m_touches.insert(id).second) return;  // already down
  // A finger that lands while the pointer is held is counted only. It does not take over when the
  // first one lifts, because m_primaryTouch is set only here, on a new touch.
  if (m_primaryTouch || m_pushedHeld) return;
  m_primaryTouch = id;
  PushPointerDown(position);
}

void Input::PushTouchMove(int id, Vector2 position) {
  if (m_primaryTouch == id) PushPointerMove(position);
}

void Input::PushTouchUp(int id, Vector2 position) {
  m_touches.erase(id);
  if (m_primaryTouch != id) return;
  m_primaryTouch.reset();
  PushPointerUp(position);
}

Vector2 Input::PushedPointerPosition() const {
  // Searches from the newest event back, passing over keys and text.
  for (auto it = m_queue.rbegin(); it != m_queue.rend(); ++it)
    if (it->kind == Event::Kind::Down || it->kind == Event::Kind::Move || it->kind == Event::Kind::Up)
      return it->position;
  return m_position;
}

void Input::OnFrameStart(World& /*world*/) {
  m_pressed = false;
  m_released = false;
  m_moved = false;
  m_keysDown.clear();
  m_keysUp.clear();
  m_typed.clear();
  // A press and a release of the pointer in the same frame both show; a
  // second press waits for the next frame so that no tap is lost.
  while (!m_queue.empty()) {
    const Event e = m_queue.front();
    // Leaves this event and those behind it queued, which keeps their order. Down, Up, Down, Up
    // pushed together show as one tap in this frame and one in the next.
    if (e.kind == Event::Kind::Down && (m_pressed || m_released)) break;
    if (e.kind == Event::Kind::KeyDown && (m_keysDown.contains(e.key) || m_keysUp.contains(e.key))) break;
    m_queue.pop_front();
    switch (e.kind) {
      case Event::Kind::Down:
        if (m_held) {
          // A second button or finger while held: the pointer only moves.
          m_moved = m_moved || e.position != m_position;
          m_position = e.position;
          break;
        }
        m_held = true;
        m_pressed = true;
        m_moved = m_moved || e.position != m_position;
        m_position = e.position;
        m_pressPosition = e.position;
        break;
      case Event::Kind::Move:
        m_moved = m_moved || e.position != m_position;
        m_position = e.position;
        break;
      case Event::Kind::Up:
        if (m_held) m_released = true;
        m_held = false;
        m_moved = m_moved || e.position != m_position;
        m_position = e.position;
        break;
      case Event::Kind::KeyDown:
        // A repeated KeyDown for a held key is no new press, so it sets nothing in m_keysDown and
        // does not hold up the queue.
        if (!m_keysHeld.contains(e.key)) m_keysDown.insert(e.key);
        m_keysHeld.insert(e.key);
        break;
      case Event::Kind::KeyUp:
        if (m_keysHeld.erase(e.key) > 0) m_keysUp.insert(e.key);
        break;
      case Event::Kind::Text:
        m_typed += e.text;
        break;
    }
  }
}

}  // namespace Velmora::Engine
