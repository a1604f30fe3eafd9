// The process's graphics device: one window (shown, or hidden for
// screenshots of headless runs and for render tests) with its context and
// the frame renderer. Screenshots go through here, so the window, the
// --screenshot option and the automation driver's screenshot step all write
// the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/FrameRenderer.h"
#include "engine/render/gl/GraphicsWindow.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::Engine::Gl {

class RenderDevice {
 public:
  // Opens the device (closing an earlier one); null after logging when no context can be had.
  static RenderDevice* Open(const WindowSettings& settings);
  static RenderDevice* Current();
  // The open device, or a hidden one of the screen's size opened now.
  static RenderDevice* Acquire();
  static void Close();

  GraphicsWindow& Window() { return *m_window; }
  FrameRenderer& Renderer() { return *m_renderer; }

  // Renders the world at width x height and returns its RGBA pixels, rows from the top.
  std::vector<std::uint8_t> RenderPixels(World& world, int width, int height);

  explicit RenderDevice(std::unique_ptr<GraphicsWindow> window);
  ~RenderDevice();

 private:
  std::unique_ptr<GraphicsWindow> m_window;
  std::unique_ptr<FrameRenderer> m_renderer;
};

// Writes RGBA pixels (rows from the top) as a PNG file; false (logged) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

// Renders the world at the screen's size and writes it to `path` as a PNG.
bool SaveScreenshot(World& world, const std::string& path);

}  // namespace Velmora::Engine::Gl
