// The debug overlay drawn with Dear ImGui over the game (F1 shows and hides
// it): frames per second, frame time, draw calls, the scene, the object
// under the pointer, and the panels registered through DebugPanels. Beside
// it, the debug options panel (F2) lists the DebugOptionsRegistry's options
// by category: switches, numbers typed and taken with Enter, texts,
// choices, and the actions as buttons.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/gl/FrameRenderer.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::Engine::Gl {

class GraphicsWindow;

struct OverlayFigures {
  float framesPerSecond = 0.0F;
  float frameMilliseconds = 0.0F;
  FrameStats stats;
};

class DebugOverlay {
 public:
  explicit DebugOverlay(GraphicsWindow& window);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  bool Visible() const { return m_visible; }
  // Shows the figures of the window's overlay from its next drawing on (a script's figures step asks for it).
  static void RequestFigures();
  void SetVisible(bool visible) { m_visible = visible; }
  void Toggle() { m_visible = !m_visible; }
  bool OptionsVisible() const { return m_optionsVisible; }
  void SetOptionsVisible(bool visible) { m_optionsVisible = visible; }
  void ToggleOptions() { m_optionsVisible = !m_optionsVisible; }
  // Gives the event to ImGui; true when the overlay takes it (the game must not see it).
  bool ProcessEvent(const SDL_Event& event);
  // Draws the overlay and the options panel (those shown) into the bound framebuffer, of the window's pixel size.
  void Draw(World& world, const OverlayFigures& figures);

  // The path of the object under the screen point: what a tap would reach
  // (UI first, then scene colliders), else the nearest drawn object; "" for none.
  static std::string ObjectUnderPointer(World& world, Vector2 screenPoint);

 private:
  void LoadFonts();
  void DrawFigures(World& world, const OverlayFigures& figures);
  void DrawOptions();
  GraphicsWindow& m_window;
  bool m_visible = false;
  bool m_optionsVisible = false;
  bool m_fontsLoaded = false;
};

}  // namespace Velmora::Engine::Gl
