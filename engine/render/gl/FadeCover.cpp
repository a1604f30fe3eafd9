/*
 * Holds a copy of one frame and blends it over another with a single full-screen triangle. Keep
 * must have succeeded before Draw does anything, and the target frame has to be bound already.
 */
#include "engine/render/gl/FadeCover.h"

namespace Velmora::Engine::Gl {

namespace {

const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform float uAlpha;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uPicture, vUv).rgb, uAlpha);
}
)";

}  // namespace

FadeCover::FadeCover() : m_program("scene fade", kFullScreenVertex, kFragment), m_screen(sizeof(float) * 2, {{2, 0}}) {}

void FadeCover::Keep(const Framebuffer& frame) {
  // A failed resize leaves nothing kept, so Draw skips instead of showing a wrong picture.
  m_kept = m_picture.Resize(frame.Width(), frame.Height(), 1);
  if (m_kept) m_picture.CopyColorFrom(frame);
}

int FadeCover::Draw(float alpha) {
  if (!m_kept || alpha <= 0.0F || !Valid()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  // At alpha 0.6 the result is 0.6 of the kept picture and 0.4 of the new scene.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // One triangle reaching to 3 covers the whole clip square from -1 to 1.
  const float screen[6] = {-1.0F, -1.0F, 3.0F, -1.0F, -1.0F, 3.0F};
  m_screen.Upload(screen, sizeof(screen));
  m_program.Use();
  m_program.Set("uPicture", 0);
  m_program.Set("uAlpha", alpha);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_picture.ColorTexture());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return 1;
}

}  // namespace Velmora::Engine::Gl
