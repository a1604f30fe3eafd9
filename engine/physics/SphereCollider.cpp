/*
 * Stores a sphere's centre and radius and reports them as a collider geometry in the object's own
 * frame. Both setters write the member before calling ShapeChanged, so whatever that call
 * recomputes reads the new value.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

void SphereCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

ColliderGeometry SphereCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.position = center;
  g.radius = radius;
  return g;
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
  f.Inherit<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::SphereCollider, "SphereCollider");
