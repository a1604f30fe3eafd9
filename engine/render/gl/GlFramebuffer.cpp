/*
 * Owns one framebuffer object with a colour texture and a combined depth and stencil renderbuffer,
 * all rebuilt together when the size changes. Resize must succeed before Bind, ReadPixels or
 * BlitToWindow has a frame to work on. All of these need the GL context current, and so does
 * destruction once buffers exist.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velmora::Engine::Gl {

Framebuffer::~Framebuffer() { Release(); }

void Framebuffer::Release() {
  if (m_fbo != 0) glDeleteFramebuffers(1, &m_fbo);
  if (m_color != 0) glDeleteTextures(1, &m_color);
  if (m_depthStencil != 0) glDeleteRenderbuffers(1, &m_depthStencil);
  // Zeroed names make a second Release do nothing and make the next Resize build afresh.
  m_fbo = m_color = m_depthStencil = 0;
  m_width = m_height = 0;
}

bool Framebuffer::Resize(int width, int height) {
  // A zero or negative side becomes 1, so 0x600 yields a 1x600 frame.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (m_fbo != 0 && width == m_width && height == m_height) return true;
  Release();
  glGenTextures(1, &m_color);
  glBindTexture(GL_TEXTURE_2D, m_color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &m_depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &m_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The size is stored only after this check, so a refused frame is left with no buffers and a
  // size of 0x0.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("offscreen frame of {}x{} is incomplete (status 0x{:x})", width, height, status);
    Release();
    return false;
  }
  m_width = width;
  m_height = height;
  return true;
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  // The viewport is not part of the framebuffer object, so it has to be set on each bind.
  glViewport(0, 0, m_width, m_height);
}

std::vector<std::uint8_t> Framebuffer::ReadPixels() const {
  std::vector<std::uint8_t> bottomUp(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<std::uint8_t> topDown(bottomUp.size());
  const size_t row = static_cast<size_t>(m_width) * 4;
  // GL returns the bottom row first. With a height of 3, rows 0, 1 and 2 are copied to rows 2, 1
  // and 0.
  for (int y = 0; y < m_height; ++y)
    std::copy_n(&bottomUp[static_cast<size_t>(y) * row], row, &topDown[static_cast<size_t>(m_height - 1 - y) * row]);
  return topDown;
}

void Framebuffer::BlitToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied; differing sizes would stretch the picture by nearest pixel.
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Velmora::Engine::Gl
