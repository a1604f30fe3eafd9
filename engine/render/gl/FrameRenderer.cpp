/*
 * Builds each picture in layers inside one offscreen frame and remembers whose picture that frame
 * holds. Before drawing, Render compares the world's SceneFade with the serial and load count
 * saved last time, and from that returns early, keeps the old picture for the cover, or drops it.
 * The layers then follow in code order, with later ones landing over earlier ones. A current
 * OpenGL context is needed throughout.
 */
#include "engine/render/gl/FrameRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneFade.h"

namespace Velmora::Engine::Gl {

FrameRenderer::FrameRenderer() : m_scene(m_resources), m_sprites(m_glyphs), m_ui(m_resources, m_glyphs) {}
FrameRenderer::~FrameRenderer() = default;

FrameStats FrameRenderer::Render(World& world, int width, int height) {
  FrameStats stats;
  const SceneFade* fade = world.FindSystem<SceneFade>();
  // Sizes are clamped to 1 as Framebuffer::Resize does, so a requested width of 0 still matches a
  // frame 1 pixel wide.
  const bool ownPicture = fade != nullptr && m_pictureOf == fade->Serial() && m_frame.Width() == std::max(width, 1) &&
                          m_frame.Height() == std::max(height, 1);
  // A scene whose objects have not run their first frame yet is not shown: the last picture stays.
  if (ownPicture && !fade->IsSceneReady()) return m_last;
  if (fade == nullptr || !ownPicture) {
    m_cover.Drop();
  } else if (fade->LoadCount() != m_pictureLoad) {
    // This has to happen before Resize and DrawBackground: the frame still holds the old scene
    // here, and the background pass clears it.
    m_cover.Keep(m_frame);
  }
  if (!m_frame.Resize(width, height, m_samples)) return stats;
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
  if (fade != nullptr && m_cover.HasPicture()) {
    const float cover = fade->CoverAlpha();
    stats.drawCalls += m_cover.Draw(cover);
    if (cover <= 0.0F) m_cover.Drop();
  }
  m_pictureOf = fade != nullptr ? fade->Serial() : 0;
  m_pictureLoad = fade != nullptr ? fade->LoadCount() : -1;
  for (auto& pass : m_passes) stats.drawCalls += pass(world, m_frame.Width(), m_frame.Height());
  m_frame.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  m_last = stats;
  return stats;
}

}  // namespace Velmora::Engine::Gl
