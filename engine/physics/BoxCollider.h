// A box collider: `center` and `size` in the object's frame.
#pragma once

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

class BoxCollider final : public Collider {
 public:
  const Vector3& Center() const { return center; }
  void SetCenter(const Vector3& value);
  const Vector3& Size() const { return size; }
  void SetSize(const Vector3& value);

  static void Describe(Fields<BoxCollider>& f);

 protected:
  ColliderGeometry LocalGeometry() const override;

 private:
  Vector3 center{0.0F, 0.0F, 0.0F};
  Vector3 size{1.0F, 1.0F, 1.0F};
};

}  // namespace Velmora::Engine
