// The 3D pass: the background gradient, then opaque meshes with depth and
// back-face culling, then blended meshes from back to front, all lit by one
// directional light and ambient (flat shading). Neighbours in the draw order
// with the same mesh, picture and facing are drawn as one instanced call.
#pragma once

#include <cstddef>
#include <vector>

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
  // Draws the queue seen through the view; returns the draw calls made (and the meshes drawn).
  int DrawQueue(const RenderQueue& queue, const RenderView& view, const Lighting& lighting, int* meshesDrawn = nullptr);

 private:
  struct Instance {
    float model[16];
    float color[4];
    float emissionUnlit[4];
  };
  struct Batch {
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    bool mirrored = false;
    std::size_t first = 0;
    std::size_t count = 0;
  };
  void Collect(const std::vector<Engine::DrawItem>& items);
  int DrawBatch(const Batch& batch);
  Resources& m_resources;
  std::vector<Instance> m_instances;
  std::vector<Batch> m_batches;
  GLuint m_instanceBuffer = 0;
  Program m_mesh;
  Program m_background;
  GLuint m_emptyVao = 0;
};

}  // namespace Velmora::Engine::Gl
