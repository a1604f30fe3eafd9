// The 3D pass: the background gradient, then opaque meshes with depth and
// back-face culling, then blended meshes from back to front, all lit by one
// directional light and ambient (flat shading).
#pragma once

#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

namespace Velmora::Engine::Gl {

class SceneRenderer {
 public:
  explicit SceneRenderer(Resources& resources);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Valid() const { return m_mesh.Valid() && m_background.Valid(); }
  // Fills the bound frame with the gradient; returns the draw calls made.
  int DrawBackground(const Lighting& lighting);
  // Draws the queue seen through the view; returns the draw calls made.
  int DrawQueue(const RenderQueue& queue, const RenderView& view, const Lighting& lighting);

 private:
  bool DrawItem(const Engine::DrawItem& item);
  Resources& m_resources;
  Program m_mesh;
  Program m_background;
  GLuint m_emptyVao = 0;
};

}  // namespace Velmora::Engine::Gl
