// The frame's 3D draw list, read from the scene through a view: opaque items
// grouped by mesh and picture, blended items from back to front. It runs
// without a device, so ordering and culling are tested headless.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderView.h"

namespace Velmora::Engine {

struct DrawItem {
  const Renderer* renderer = nullptr;
  const MeshData* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4 model{1.0F};
  // Distance of the bounds' centre along the view direction.
  float depth = 0.0F;
};

class RenderQueue {
 public:
  // Every drawn renderer of the world whose bounds reach into the view.
  static RenderQueue Build(World& world, const RenderView& view);

  const std::vector<DrawItem>& Opaque() const { return m_opaque; }
  const std::vector<DrawItem>& Blended() const { return m_blended; }
  // Drawn renderers left out because they lie outside the view.
  int CulledCount() const { return m_culled; }

 private:
  std::vector<DrawItem> m_opaque;
  std::vector<DrawItem> m_blended;
  int m_culled = 0;
};

// True when the box can be seen through the view-projection (conservative: a
// box near a corner of the frustum may count as seen).
bool IntersectsFrustum(const Bounds& worldBounds, const Matrix4& viewProjection);

// The object whose renderer's bounds the ray meets first, or null.
GameObject* PickRenderer(World& world, const Ray& ray);

}  // namespace Velmora::Engine
