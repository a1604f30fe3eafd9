// Pointer and key state for the frame. The window, an automation script or a
// test pushes raw events; they are applied at the start of the next frame, so
// that headless runs play exactly as windowed ones. The mouse is the primary
// pointer and touches map onto it: the finger that goes down while nothing
// else holds the pointer drives it until it lifts, other fingers are counted
// but move nothing. Positions are screen pixels, origin at the bottom-left
// corner.
//
// No press is lost: a press and its release in one frame both show, and a
// second press (of the pointer or of the same key) waits for the next frame.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

enum class KeyCode {
  None,
  Escape,  // the back key
  Return,
  Space,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  Up,
  Down,
  Left,
  Right,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

// One raw event as it was pushed, before the frame applies it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
  Kind kind = Kind::PointerDown;
  Vector2 position{0.0F, 0.0F};
  KeyCode key = KeyCode::None;
  std::string text;  // Text: the characters typed (UTF-8)
};

class Input final : public EngineSystem {
 public:
  explicit Input(World& world) : m_world(world) {}
  int Priority() const override { return -100; }  // before anything reads it

  // Of the current world.
  static Input& Current();

  // --- feeding
  void PushPointerDown(Vector2 position);
  void PushPointerMove(Vector2 position);
  void PushPointerUp(Vector2 position);
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  // A key pressed and released (the back key of a phone).
  void PushKeyPress(KeyCode key);
  // Characters typed on a keyboard (UTF-8), as the text fields read them.
  void PushText(const std::string& utf8);
  // Fingers, by an id the device gives each one while it is down.
  void PushTouchDown(int id, Vector2 position);
  void PushTouchMove(int id, Vector2 position);
  void PushTouchUp(int id, Vector2 position);
  // Fingers down, as pushed so far.
  int TouchCount() const { return static_cast<int>(m_touches.size()); }
  // Told of every pointer and key event as it is pushed (touches arrive as the
  // pointer events they make); the session recorder listens here.
  using PushListener = std::function<void(const InputEvent&)>;
  int AddPushListener(PushListener listener);
  void RemovePushListener(int id);

  // --- reading (this frame)
  bool PointerHeld() const { return m_held; }
  bool PointerPressed() const { return m_pressed; }
  bool PointerReleased() const { return m_released; }
  Vector2 PointerPosition() const { return m_position; }
  // Where the pointer will be once the events pushed so far have been read
  // (the position of the last pointer event waiting, else PointerPosition()).
  Vector2 PushedPointerPosition() const;
  // Where the current (or last) press began.
  Vector2 PressPosition() const { return m_pressPosition; }
  bool PointerMoved() const { return m_moved; }
  bool GetKey(KeyCode key) const { return m_keysHeld.contains(key); }
  bool GetKeyDown(KeyCode key) const { return m_keysDown.contains(key); }
  bool GetKeyUp(KeyCode key) const { return m_keysUp.contains(key); }
  // The characters typed this frame, in order (UTF-8).
  const std::string& TypedText() const { return m_typed; }

  // Unity-style shorthands on the current world's input (button 0 only).
  static bool GetMouseButton(int button) { return button == 0 && Current().PointerHeld(); }
  static bool GetMouseButtonDown(int button) { return button == 0 && Current().PointerPressed(); }
  static bool GetMouseButtonUp(int button) { return button == 0 && Current().PointerReleased(); }
  static Vector2 MousePosition() { return Current().PointerPosition(); }
  static bool KeyDown(KeyCode key) { return Current().GetKeyDown(key); }

  void OnFrameStart(World& world) override;

 private:
  struct Event {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text } kind;
    Vector2 position{0.0F, 0.0F};
    KeyCode key = KeyCode::None;
    std::string text;
  };
  [[maybe_unused]] World& m_world;
  std::deque<Event> m_queue;
  bool m_held = false;
  bool m_pressed = false;
  bool m_released = false;
  bool m_moved = false;
  Vector2 m_position{0.0F, 0.0F};
  Vector2 m_pressPosition{0.0F, 0.0F};
  std::set<KeyCode> m_keysHeld;
  std::set<KeyCode> m_keysDown;
  std::set<KeyCode> m_keysUp;
  std::string m_typed;
  // What has been pushed (not yet applied): who holds the pointer.
  bool m_pushedHeld = false;
  std::set<int> m_touches;
  std::optional<int> m_primaryTouch;
  void Notify(const InputEvent& event);
  std::vector<std::pair<int, PushListener>> m_pushListeners;
  int m_nextListenerId = 1;
};

}  // namespace Velmora::Engine
