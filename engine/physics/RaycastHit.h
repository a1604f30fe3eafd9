// What a ray or sphere cast hit: the point, the surface normal there, how far
// along the cast it lies and the collider. Valid for the frame it was made in.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0.0F, 0.0F, 0.0F};
  Vector3 normal{0.0F, 0.0F, 0.0F};
  float distance = 0.0F;
  Collider* collider = nullptr;

  Transform& GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

// Whether a query sees trigger colliders. UseGlobal follows Physics::QueriesHitTriggers() (true by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Velmora::Engine
