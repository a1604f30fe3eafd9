/*
 * Owns the GL objects of an offscreen frame and moves its pixels to memory, to the window or to
 * another frame. Resize settles the sample count and lets Build create the objects. Drawing goes
 * to whatever Bind selects; with multisampling that is a separate framebuffer, and Resolve must
 * bring its colour into the texture before anyone reads it. The reading and copying methods call
 * Resolve themselves, while a user of ColorTexture does not get that for free. Most methods leave
 * framebuffer 0 bound, so Bind is needed before drawing again.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velmora::Engine::Gl {

namespace {
// The most samples the driver offers for a frame (0 or 1: none).
int MaxSamples() {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return glGetError() == GL_NO_ERROR ? most : 0;
}
}  // namespace

Framebuffer::~Framebuffer() { Release(); }

// Zeroing the names makes a second call harmless and tells Resize that there is nothing to reuse.
// The sample count asked for is left as it was.
void Framebuffer::Release() {
  if (m_fbo != 0) glDeleteFramebuffers(1, &m_fbo);
  if (m_color != 0) glDeleteTextures(1, &m_color);
  if (m_depthStencil != 0) glDeleteRenderbuffers(1, &m_depthStencil);
  if (m_msFbo != 0) glDeleteFramebuffers(1, &m_msFbo);
  if (m_msColor != 0) glDeleteRenderbuffers(1, &m_msColor);
  if (m_msDepthStencil != 0) glDeleteRenderbuffers(1, &m_msDepthStencil);
  m_fbo = m_color = m_depthStencil = m_msFbo = m_msColor = m_msDepthStencil = 0;
  m_width = m_height = 0;
  m_samples = 1;
}

bool Framebuffer::Resize(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  samples = std::max(samples, 1);
  // Compares with the samples asked for, not those in use. If 8 are asked for and the driver
  // allows 4, m_samples is 4, and comparing with that would rebuild the frame on every call.
  if (m_fbo != 0 && width == m_width && height == m_height && samples == m_samplesAsked) return true;
  Release();
  m_samplesAsked = samples;
  int usable = samples;
  if (usable > 1) {
    const int most = MaxSamples();
    if (most < 2) {
      static bool told = false;
      if (!told) Log::Info("the graphics driver has no multisampling; frames are drawn without anti-aliasing");
      told = true;
      usable = 1;
    } else {
      usable = std::min(usable, most);
    }
  }
  if (Build(width, height, usable)) return true;
  if (usable == 1) return false;
  Log::Info("a multisampled frame of {}x{} with {} samples is refused; drawing without anti-aliasing", width, height,
            usable);
  Release();
  m_samplesAsked = samples;
  // m_samplesAsked keeps the original request here, so later calls with the same arguments reuse
  // this plain frame instead of trying the refused one again.
  return Build(width, height, 1);
}

// Creates the colour texture and its framebuffer first, then adds multisampled renderbuffers in a
// second framebuffer when samples is above 1. Size and sample count are stored only on success; a
// failure releases whatever was made and leaves the size at 0x0.
bool Framebuffer::Build(int width, int height, int samples) {
  glGenTextures(1, &m_color);
  glBindTexture(GL_TEXTURE_2D, m_color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &m_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
  // With multisampling, depth and stencil live beside the multisampled colour, and the resolved
  // frame needs colour alone.
  if (samples == 1) {
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE && samples > 1) {
    glGenRenderbuffers(1, &m_msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &m_msDepthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_msDepthStencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &m_msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_msDepthStencil);
    // A refused storage request shows up as a GL error, so that is checked as well as
    // completeness; either one sends Resize to its fallback.
    status = glGetError() == GL_NO_ERROR ? glCheckFramebufferStatus(GL_FRAMEBUFFER) : GL_FRAMEBUFFER_UNSUPPORTED;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // A multisampled failure is not an error yet, because Resize reports it and tries again with
    // one sample.
    if (samples == 1) Log::Error("offscreen frame of {}x{} is incomplete (status 0x{:x})", width, height, status);
    Release();
    return false;
  }
  m_width = width;
  m_height = height;
  m_samples = samples;
  return true;
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo != 0 ? m_msFbo : m_fbo);
  glViewport(0, 0, m_width, m_height);
}

void Framebuffer::Resolve() const {
  if (m_msFbo == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
  // GL requires equal source and target sizes when resolving samples, so any scaling has to be a
  // separate blit afterwards.
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> Framebuffer::ReadPixels() const {
  Resolve();
  std::vector<std::uint8_t> bottomUp(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // glReadPixels delivers the bottom row first, so rows are written in reverse: with a height of
  // 3, row 0 goes to row 2 and row 1 stays in place.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  const size_t row = static_cast<size_t>(m_width) * 4;
  for (int y = 0; y < m_height; ++y)
    std::copy_n(&bottomUp[static_cast<size_t>(y) * row], row, &topDown[static_cast<size_t>(m_height - 1 - y) * row]);
  return topDown;
}

void Framebuffer::BlitToWindow(int windowWidth, int windowHeight) const {
  Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Writes into this frame's resolved colour, not its multisampled buffers. Linear filtering smooths
// the picture when the sizes differ; a frame without buffers on either side makes the call do
// nothing.
void Framebuffer::CopyColorFrom(const Framebuffer& other) const {
  if (m_fbo == 0 || other.m_fbo == 0) return;
  other.Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, other.m_fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
  glBlitFramebuffer(0, 0, other.m_width, other.m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Velmora::Engine::Gl
