// The SDL window with its OpenGL 3.3 core context. With no display at all
// SDL's offscreen driver (EGL) serves instead, so screenshots and render
// tests work on a machine without X.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace Velmora::Engine::Gl {

struct WindowSettings {
  int width = 540;
  int height = 960;
  bool hidden = false;
  std::string title = "Velmora";
  // With no display, draw through SDL's offscreen driver (hidden contexts, render tests, --offscreen);
  // false: no window at all then.
  bool offscreenFallback = true;
};

class GraphicsWindow {
 public:
  // Opens the window and its context; null (after logging why) when neither
  // the display nor the offscreen driver can give one.
  static std::unique_ptr<GraphicsWindow> Open(const WindowSettings& settings);
  ~GraphicsWindow();
  GraphicsWindow(const GraphicsWindow&) = delete;
  GraphicsWindow& operator=(const GraphicsWindow&) = delete;

  SDL_Window* Sdl() const { return m_window; }
  void* Context() const { return m_context; }
  void MakeCurrent() const;
  struct Size {
    int width = 0;
    int height = 0;
  };
  // Size of the framebuffer in pixels, and of the window in its own units (the same unless high-DPI).
  Size PixelSize() const;
  Size WindowSize() const;
  bool IsMinimized() const;
  bool IsHidden() const;
  // 0 off, 1 on (vertical sync); false when the driver will not.
  bool SetSwapInterval(int interval);
  void Swap();
  // The SDL video driver in use ("x11", "offscreen", ...).
  std::string DriverName() const;
  // The picture the title bar and the task bar show (RGBA, rows from the top).
  void SetIcon(int width, int height, const std::vector<unsigned char>& rgba);

 private:
  struct Key {};

 public:
  explicit GraphicsWindow(Key /*unused*/) {}

 private:
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace Velmora::Engine::Gl
