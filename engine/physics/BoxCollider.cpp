/*
 * Stores a box's centre and size and supplies them to the collider base as geometry; each setter
 * stores its value before calling ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

void BoxCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
  size = value;
  ShapeChanged();
}

ColliderGeometry BoxCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Box;
  g.position = center;
  // Half extents run from the centre to a face, so size 1 gives 0.5.
  g.halfExtents = size * 0.5F;
  return g;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
  f.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::BoxCollider, "BoxCollider");
