/*
 * Turns the renderers of a world into two sorted draw lists, and finds the renderer under a ray.
 * Build filters by drawn state, layer and frustum, then sorts opaque and blended items by
 * different rules. The items hold plain pointers to renderers, meshes and materials, so a queue
 * must not outlive what it was built from.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

bool IntersectsFrustum(const Bounds& bounds, const Matrix4& viewProjection) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  // Outside when all eight corners lie beyond the same clip plane.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  // The bits of i choose the corner: i = 5 (binary 101) takes max x, min y and max z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z);
    const Vector4 c = viewProjection * Vector4(corner, 1.0F);
    // Comparing with w instead of dividing by it also works for corners behind the eye. A box with
    // four corners past the left plane counts 4 there, not 8, and is kept.
    outside[0] += c.x < -c.w ? 1 : 0;
    outside[1] += c.x > c.w ? 1 : 0;
    outside[2] += c.y < -c.w ? 1 : 0;
    outside[3] += c.y > c.w ? 1 : 0;
    outside[4] += c.z < -c.w ? 1 : 0;
    outside[5] += c.z > c.w ? 1 : 0;
  }
  return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

RenderQueue RenderQueue::Build(World& world, const RenderView& view) {
  RenderQueue queue;
  const Matrix4 viewProjection = view.ViewProjection();
  for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!renderer->IsDrawn()) continue;
    const int layer = renderer->GetGameObject().Layer();
    // A layer outside 0 to 31 has no bit in the mask, and shifting that far would be undefined, so
    // it is not filtered.
    if (layer >= 0 && layer < 32 && (view.cullingMask & (1U << static_cast<unsigned>(layer))) == 0) continue;
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
    if (meshRenderer == nullptr) continue;
    DrawItem item;
    item.renderer = renderer;
    // Not null here: IsDrawn has asked HasGeometry, which needs a mesh with indices.
    item.mesh = meshRenderer->Mesh().Get();
    item.material = &renderer->GetMaterial();
    item.model = renderer->GetTransform().LocalToWorldMatrix();
    const Bounds bounds = TransformBounds(item.mesh->bounds, item.model);
    if (!IntersectsFrustum(bounds, viewProjection)) {
      ++queue.m_culled;
      continue;
    }
    item.depth = glm::dot(bounds.center - view.position, view.forward);
    (item.material->IsBlended() ? queue.m_blended : queue.m_opaque).push_back(item);
  }
  // Opaque: fewer state changes; the order does not change the picture, thanks to the depth test.
  std::stable_sort(queue.m_opaque.begin(), queue.m_opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->picture.name != b.material->picture.name)
      return a.material->picture.name < b.material->picture.name;
    return a.mesh->id < b.mesh->id;
  });
  // Blended: the farthest first, so that nearer ones blend over them.
  std::stable_sort(queue.m_blended.begin(), queue.m_blended.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.renderer->SortingOrder() < b.renderer->SortingOrder();
  });
  return queue;
}

GameObject* PickRenderer(World& world, const Ray& ray) {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!renderer->IsDrawn()) continue;
    const auto hit = IntersectRay(renderer->WorldBounds(), ray);
    // Boxes are compared, not triangles. On equal distances the renderer found first stays.
    if (hit && *hit < bestDistance) {
      bestDistance = *hit;
      best = &renderer->GetGameObject();
    }
  }
  return best;
}

}  // namespace Velmora::Engine
