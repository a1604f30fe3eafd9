/*
 * Answers the base renderer's questions about bounds and geometry from whatever mesh the reference
 * resolves to; a null mesh gives a default box and counts as nothing to draw.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

Bounds MeshRenderer::LocalBounds() const {
  const MeshData* data = m_mesh.Get();
  return data != nullptr ? data->bounds : Bounds{};
}

bool MeshRenderer::HasGeometry() const {
  const MeshData* data = m_mesh.Get();
  return data != nullptr && !data->indices.empty();
}

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
  f.Field("mesh", &MeshRenderer::m_mesh);
  DescribeRenderer(f);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::MeshRenderer, "MeshRenderer");
