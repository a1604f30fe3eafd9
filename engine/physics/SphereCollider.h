// A sphere collider: `center` and `radius` in the object's frame; the radius
// grows with the largest axis of the object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

class SphereCollider final : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value);
  float Radius() const { return radius; }
  void SetRadius(float value);

  static void Describe(Fields<SphereCollider>& f);

 protected:
  ColliderGeometry LocalGeometry() const override;

 private:
  Vector3 center{0.0F, 0.0F, 0.0F};
  float radius = 0.5F;
};

}  // namespace Velmora::Engine
