// Draws one frame of a world into an offscreen frame of any size: the
// background, the 3D scene through the main camera (meshes, sprites, liquids), the UI canvases, then
// any screen-space passes registered on top. Rendering reads the scene and never changes it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
  std::vector<OverlayPass> m_passes;
  FrameStats m_last;
};

}  // namespace Velmora::Engine::Gl
