// Moves its object along a smooth path: `position` is the distance along the
// path, advanced by `speed` distance per second of scaled time and placed on
// the path every frame (position and orientation). On an open path it stops
// at either end and stays there; on a looped path it goes round. A disabled
// cart stands still and leaves its object alone.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class DollyCart final : public Behaviour {
 public:
  enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

  SmoothPath* Path() const { return path.Get(); }
  void SetPath(SmoothPath* value) { path.Reset(value); }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float Position() const { return position; }
  // Moves the cart to a distance along the path at once.
  void SetPosition(float distance);
  UpdateMethod Method() const { return updateMethod; }
  void SetMethod(UpdateMethod method) { updateMethod = method; }

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  static void Describe(Fields<DollyCart>& f);

 private:
  void Advance(float seconds);
  void Place();

  Ref<SmoothPath> path;
  float speed = 0.0F;
  float position = 0.0F;
  UpdateMethod updateMethod = UpdateMethod::Update;
};

template <>
struct EnumNames<DollyCart::UpdateMethod> {
  static constexpr std::array names{"Update", "FixedUpdate", "LateUpdate"};
};

}  // namespace Velmora::Engine
