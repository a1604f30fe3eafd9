#include "engine/render/gl/FrameRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"

namespace Velmora::Engine::Gl {

FrameRenderer::FrameRenderer() : m_scene(m_resources), m_sprites(m_glyphs), m_ui(m_resources, m_glyphs) {}
FrameRenderer::~FrameRenderer() = default;

FrameStats FrameRenderer::Render(World& world, int width, int height) {
  FrameStats stats;
  if (!m_frame.Resize(width, height)) return stats;
  m_frame.Bind();
  const Lighting lighting = Lighting::Of(world);
  stats.drawCalls += m_scene.DrawBackground(lighting);
  const float aspect = static_cast<float>(m_frame.Width()) / static_cast<float>(m_frame.Height());
  if (const auto view = MainCameraView(world, aspect)) {
    const RenderQueue queue = RenderQueue::Build(world, *view);
    int meshes = 0;
    stats.drawCalls += m_scene.DrawQueue(queue, *view, lighting, &meshes);
    stats.meshesDrawn = meshes;
    stats.meshesCulled = queue.CulledCount();
    stats.drawCalls += m_sprites.Draw(world, *view, m_frame.Height(), &stats.spritesDrawn);
    stats.drawCalls += m_fluid.Draw(world, *view, m_frame);
  }
  stats.uiDrawCalls = m_ui.Draw(world, m_frame.Width(), m_frame.Height());
  stats.drawCalls += stats.uiDrawCalls;
  for (auto& pass : m_passes) stats.drawCalls += pass(world, m_frame.Width(), m_frame.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  m_last = stats;
  return stats;
}

}  // namespace Velmora::Engine::Gl
