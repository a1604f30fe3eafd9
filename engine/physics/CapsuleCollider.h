// A capsule collider: `center`, `radius`, `height` (end to end, caps
// included; below twice the radius it is a sphere) and `direction`, the axis
// it lies along (0 x, 1 y, 2 z).
#pragma once

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

class CapsuleCollider final : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value);
  float Radius() const { return radius; }
  void SetRadius(float value);
  float Height() const { return height; }
  void SetHeight(float value);
  int Direction() const { return direction; }
  void SetDirection(int axis);

  static void Describe(Fields<CapsuleCollider>& f);

 protected:
  ColliderGeometry LocalGeometry() const override;

 private:
  Vector3 center{0.0F, 0.0F, 0.0F};
  float radius = 0.5F;
  float height = 2.0F;
  int direction = 1;
};

}  // namespace Velmora::Engine
