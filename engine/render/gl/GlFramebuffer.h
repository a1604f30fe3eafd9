// An offscreen frame: colour, depth and stencil. Every frame is drawn here
// first, so that a screenshot reads exactly what the game drew (without the
// debug overlay) whether or not a window shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Velmora::Engine::Gl {

class Framebuffer {
 public:
  Framebuffer() = default;
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // (Re)creates the buffers when the size changes; false if the driver refuses.
  bool Resize(int width, int height);
  void Bind() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  GLuint ColorTexture() const { return m_color; }
  // RGBA pixels, rows from the top.
  std::vector<std::uint8_t> ReadPixels() const;
  // Copies the frame onto the window's framebuffer (the same size).
  void BlitToWindow(int windowWidth, int windowHeight) const;

 private:
  void Release();
  GLuint m_fbo = 0;
  GLuint m_color = 0;
  GLuint m_depthStencil = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace Velmora::Engine::Gl
