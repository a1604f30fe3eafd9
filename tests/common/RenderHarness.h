// Draws a world into an offscreen frame through the graphics device (a
// hidden window's context; under Xvfb or SDL's offscreen driver) and reads
// pixels back, counted from the bottom-left like screen positions.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/gl/RenderDevice.h"

namespace Velmora::Tests {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool Near(const Rgb& other, int tolerance = 3) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
  }
  bool operator==(const Rgb&) const = default;
  static Rgb Hex(unsigned value) {
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
  }
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct RenderedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top

  // x from the left, y from the bottom; clamped to the frame.
  Rgb At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    const auto* p = &rgba[static_cast<size_t>((py * width + px) * 4)];
    return {p[0], p[1], p[2]};
  }
  // How many pixels of the rectangle (bottom-left origin) differ from `background` by more than the tolerance.
  int CountDifferent(float x0, float y0, float x1, float y1, const Rgb& background, int tolerance = 8) const {
    int count = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
        count += At(static_cast<float>(x), static_cast<float>(y)).Near(background, tolerance) ? 0 : 1;
    return count;
  }
  // Pixels inside the rectangle (bottom-left origin) where this frame and another differ by more than the tolerance.
  int CountChanged(const RenderedFrame& other, float x0, float y0, float x1, float y1, int tolerance = 8) const {
    int count = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        count += At(fx, fy).Near(other.At(fx, fy), tolerance) ? 0 : 1;
      }
    return count;
  }
};

// Renders the world at width x height; nullopt when no graphics device can be opened.
inline std::optional<RenderedFrame> RenderWorld(Engine::World& world, int width, int height) {
  Engine::Gl::RenderDevice* device = Engine::Gl::RenderDevice::Acquire();
  if (device == nullptr) return std::nullopt;
  RenderedFrame frame;
  frame.width = width;
  frame.height = height;
  frame.rgba = device->RenderPixels(world, width, height);
  return frame;
}

}  // namespace Velmora::Tests
