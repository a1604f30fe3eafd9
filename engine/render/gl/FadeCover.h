// The picture a scene change fades from: the last frame of the old scene,
// kept in a frame of its own and drawn over the new scene with an alpha.
#pragma once

#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/StreamBuffer.h"

namespace Velmora::Engine::Gl {

class FadeCover {
 public:
  FadeCover();
  bool Valid() const { return m_program.Valid(); }
  // Keeps the frame's picture (at the frame's size).
  void Keep(const Framebuffer& frame);
  bool HasPicture() const { return m_kept; }
  void Drop() { m_kept = false; }
  // Draws the kept picture over the bound frame; returns the draw calls made.
  int Draw(float alpha);

 private:
  Program m_program;
  StreamBuffer m_screen;
  Framebuffer m_picture;
  bool m_kept = false;
};

}  // namespace Velmora::Engine::Gl
