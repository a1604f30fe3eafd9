/*
 * Holds a capsule's size in the object's own unscaled frame and hands it to the base class as a
 * ColliderGeometry, which the base then scales and places in the world. Each setter ends in
 * ShapeChanged, so a physics world that holds the collider hears of the edit. Describe ties the
 * same fields to data.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction = axis;
  ShapeChanged();
}

ColliderGeometry CapsuleCollider::LocalGeometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.position = center;
  g.radius = radius;
  g.height = height;
  g.direction = direction;
  return g;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
  f.Inherit<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Custom(
          "direction",
          [](CapsuleCollider& c, const Json& json, ReadContext& ctx) {
            // Read into a local first, so a value such as 3 is reported and the collider keeps its
            // old direction.
            int axis = 1;
            FieldCodec<int>::Read(json, axis, ctx);
            if (axis < 0 || axis > 2) return ctx.Error("expected 0 (x), 1 (y) or 2 (z)");
            c.direction = axis;
          },
          [](const CapsuleCollider& s, CapsuleCollider& t, const CloneContext&) { t.direction = s.direction; });
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::CapsuleCollider, "CapsuleCollider");
