/*
 * Holds the process's single device and turns a world into pixels or a PNG file. SaveScreenshot
 * acquires a device, renders offscreen at the screen's size, reads the pixels back and writes
 * them. Pointers from Open, Current and Acquire are borrowed: they dangle after Close or another
 * Open.
 */
#include "engine/render/gl/RenderDevice.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace Velmora::Engine::Gl {

namespace {
std::unique_ptr<RenderDevice>& TheDevice() {
  static std::unique_ptr<RenderDevice> device;
  return device;
}
}  // namespace

// The renderer creates GL objects as it is built, so the window's context must already be current,
// as GraphicsWindow::Open leaves it.
RenderDevice::RenderDevice(std::unique_ptr<GraphicsWindow> window)
    : m_window(std::move(window)), m_renderer(std::make_unique<FrameRenderer>()) {}

RenderDevice::~RenderDevice() {
  // GL objects go before their context.
  m_window->MakeCurrent();
  m_renderer.reset();
}

RenderDevice* RenderDevice::Open(const WindowSettings& settings) {
  // The old device goes first, so after a failed Open there is no current device at all.
  TheDevice().reset();
  auto window = GraphicsWindow::Open(settings);
  if (!window) return nullptr;
  auto device = std::make_unique<RenderDevice>(std::move(window));
  // The new device is stored only once its shaders are known to work; otherwise it is destroyed on
  // return.
  if (!device->m_renderer->Valid()) {
    Log::Error("the renderer's shaders do not build on this driver");
    return nullptr;
  }
  TheDevice() = std::move(device);
  return TheDevice().get();
}

RenderDevice* RenderDevice::Current() { return TheDevice().get(); }

RenderDevice* RenderDevice::Acquire() {
  // An open device serves whatever its window's size, since the frame size is given with each
  // render.
  if (RenderDevice* device = Current()) return device;
  WindowSettings settings;
  settings.width = Screen::Width();
  settings.height = Screen::Height();
  settings.hidden = true;
  return Open(settings);
}

void RenderDevice::Close() { TheDevice().reset(); }

std::vector<std::uint8_t> RenderDevice::RenderPixels(World& world, int width, int height) {
  m_window->MakeCurrent();
  m_renderer->Render(world, width, height);
  return m_renderer->Frame().ReadPixels();
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // Four bytes per pixel: 540x960 needs 2073600. The sides are widened before multiplying so that
  // large sizes do not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("screenshot '{}': no pixels to write", path);
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    Log::Error("screenshot '{}' cannot be written", path);
    return false;
  }
  return true;
}

bool SaveScreenshot(World& world, const std::string& path) {
  RenderDevice* device = RenderDevice::Acquire();
  if (device == nullptr) {
    Log::Error("screenshot '{}': no graphics device", path);
    return false;
  }
  const int width = Screen::Width();
  const int height = Screen::Height();
  auto pixels = device->RenderPixels(world, width, height);
  if (!WritePng(path, width, height, pixels)) return false;
  Log::Info("screenshot written to {} ({}x{})", path, width, height);
  return true;
}

}  // namespace Velmora::Engine::Gl
