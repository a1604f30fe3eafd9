// Draws one frame of a world into an offscreen frame of any size: the
// background, the 3D scene through the main camera (meshes, sprites, liquids), the UI canvases, then
// any screen-space passes registered on top. Rendering reads the scene and never changes it.
//
// Frames are drawn with 4 samples per pixel (anti-aliased) where the driver
// offers them. Where the world has a SceneFade, a newly loaded scene is not
// drawn before its first frame has run (the last picture stays), and that
// last picture of the old scene then fades out over the new one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/gl/FadeCover.h"
#include "engine/render/gl/FluidSurfaceRenderer.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlyphTexture.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/UiRenderer.h"
#include "engine/render/gl/WorldSpriteRenderer.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::Engine::Gl {

struct FrameStats {
  int drawCalls = 0;
  int uiDrawCalls = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;
  int spritesDrawn = 0;
};

class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  bool Valid() const { return m_scene.Valid() && m_sprites.Valid() && m_fluid.Valid() && m_ui.Valid(); }
  // Renders the world at width x height pixels into the offscreen frame.
  FrameStats Render(World& world, int width, int height);
  const Framebuffer& Frame() const { return m_frame; }
  Resources& GetResources() { return m_resources; }
  const FrameStats& LastStats() const { return m_last; }
  // Samples per pixel asked for (1: no anti-aliasing); the frame may get fewer (Frame().Samples()).
  void SetSamples(int samples) { m_samples = samples; }

  // A pass drawn over the UI into the bound frame; it returns the draw calls it made.
  using OverlayPass = std::function<int(World&, int width, int height)>;
  void AddPass(OverlayPass pass) { m_passes.push_back(std::move(pass)); }

 private:
  Resources m_resources;
  GlyphTexture m_glyphs;
  SceneRenderer m_scene;
  WorldSpriteRenderer m_sprites;
  FluidSurfaceRenderer m_fluid;
  UiRenderer m_ui;
  Framebuffer m_frame;
  FadeCover m_cover;
  std::vector<OverlayPass> m_passes;
  FrameStats m_last;
  int m_samples = 4;
  // Whose picture the frame holds: the scene fade's serial (0: none, or a world without a fade) and its load count.
  std::uint64_t m_pictureOf = 0;
  int m_pictureLoad = -1;
};

}  // namespace Velmora::Engine::Gl
