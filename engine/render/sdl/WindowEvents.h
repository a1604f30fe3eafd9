// Turns SDL window events into the game's input and application events:
// the mouse is the primary pointer (a touch maps onto it), Escape and the
// phone's back key are KeyCode::Escape, the close button asks the game to
// close (it may show its exit dialog), losing focus pauses and regaining it
// resumes, minimising pauses, and a resize sets the screen's size.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace Velmora::Engine {

class World;

class WindowEvents {
 public:
  explicit WindowEvents(World& world) : m_world(world) {}

  // Window units (SDL's event coordinates) to pixels, for high-DPI windows.
  void SetPixelScale(float scale) { m_pixelScale = scale; }

  // Applies one event. Pointer and key events reach the game at its next frame.
  void Handle(const SDL_Event& event);
  // Pulls every waiting event from SDL's queue and handles it; returns how many.
  int PumpAll();

  bool IsMinimized() const { return m_minimized; }

  static std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);

 private:
  Vector2 ToScreen(float windowX, float windowY) const;
  void UpdatePause();

  World& m_world;
  float m_pixelScale = 1.0F;
  bool m_minimized = false;
  bool m_focused = true;
  bool m_closeSent = false;
};

}  // namespace Velmora::Engine
