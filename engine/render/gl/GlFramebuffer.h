// An offscreen frame: colour, depth and stencil. Every frame is drawn here
// first, so that a screenshot reads exactly what the game drew (without the
// debug overlay) whether or not a window shows it.
//
// With samples above 1 the frame is drawn multisampled (anti-aliased edges)
// and resolved into its colour texture before it is read, copied or shown.
// Where the driver has no multisampling, or refuses the buffers, the frame
// falls back to one sample and says so once in the log.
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

  // (Re)creates the buffers when the size or the samples asked for change; false if the driver refuses.
  bool Resize(int width, int height, int samples = 1);
  // Binds the frame for drawing (the multisampled buffers when there are any).
  void Bind() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Samples per pixel in use: 1 without multisampling.
  int Samples() const { return m_samples; }
  // The resolved colour (Resolve() first after drawing).
  GLuint ColorTexture() const { return m_color; }
  // Brings what was drawn into the colour texture (nothing to do with one sample).
  void Resolve() const;
  // RGBA pixels, rows from the top.
  std::vector<std::uint8_t> ReadPixels() const;
  // Copies the frame onto the window's framebuffer (the same size).
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // Copies another frame's resolved colour into this one's colour (the sizes may differ).
  void CopyColorFrom(const Framebuffer& other) const;

 private:
  void Release();
  bool Build(int width, int height, int samples);
  GLuint m_fbo = 0;  // the resolved frame: colour texture (and depth when single-sampled)
  GLuint m_color = 0;
  GLuint m_depthStencil = 0;
  GLuint m_msFbo = 0;  // the multisampled frame, when samples > 1
  GLuint m_msColor = 0;
  GLuint m_msDepthStencil = 0;
  int m_width = 0;
  int m_height = 0;
  int m_samples = 1;
  int m_samplesAsked = 1;
};

}  // namespace Velmora::Engine::Gl
