// An authored view the main camera can take: a priority (the camera brain
// shows the active one with the highest), an optional target to follow (the
// view keeps `followOffset`, in world axes, from it) and an optional target
// to look at. Without targets the view is the object's own pose, so scenes
// may also place it by hand.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

class VirtualCamera final : public Behaviour {
 public:
  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }
  Transform* Follow() const { return follow.Get(); }
  void SetFollow(Transform* target) { follow.Reset(target); }
  Transform* LookAt() const { return lookAt.Get(); }
  void SetLookAt(Transform* target) { lookAt.Reset(target); }
  const Vector3& FollowOffset() const { return followOffset; }
  void SetFollowOffset(const Vector3& offset) { followOffset = offset; }
  // The lens this view asks for; none keeps the camera's own.
  std::optional<float> FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(std::optional<float> degrees) { fieldOfView = degrees; }

  // Moves the view to its follow target and turns it to its look-at target.
  void UpdateView();
  // When it was last enabled (among equal priorities the latest wins).
  std::uint64_t ActivationOrder() const { return m_activation; }

  void OnEnable() override;

  static void Describe(Fields<VirtualCamera>& f);

 private:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vector3 followOffset{0.0F, 0.0F, -10.0F};
  std::optional<float> fieldOfView;
  std::uint64_t m_activation = 0;
};

}  // namespace Velmora::Engine
