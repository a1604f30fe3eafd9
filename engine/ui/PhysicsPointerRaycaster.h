// The event system's cast into the scene: a ray from the main camera through
// the pointer, against the colliders of the layers the camera sees (never
// layer 2, "Ignore Raycast"), trigger colliders included as the physics
// settings say. A hit goes to the collider's own object. Every event system
// uses it unless a test sets another.
#pragma once

#include "engine/ui/EventSystem.h"

namespace Velmora::Engine {

class PhysicsPointerRaycaster final : public IScenePointerRaycaster {
 public:
  explicit PhysicsPointerRaycaster(World& world) : m_world(world) {}
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) override;
  void AppendRaycast(Vector2 screenPosition, std::vector<RaycastResult>& hits) override;
  // The centre of every enabled collider in front of the main camera.
  std::vector<Vector2> CandidatePoints() override;

 private:
  World& m_world;
};

}  // namespace Velmora::Engine
