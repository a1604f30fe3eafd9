// Scene queries and settings of the current world's physics.
//
// Casts never hit layer 2 ("Ignore Raycast"), whatever the mask, and ignore
// colliders they start inside. Every query sees trigger colliders unless
// told otherwise (QueryTriggerInteraction::Ignore, or SetQueriesHitTriggers(false)).
// Hits come nearest first, one per collider.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Velmora::Engine {

class Collider;

class Physics {
 public:
  static constexpr std::uint32_t AllLayers = ~0U;
  static constexpr std::uint32_t IgnoreRaycastLayer = 1U << 2U;
  static constexpr std::uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                           std::uint32_t layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            std::uint32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // A sphere of `radius` moved from `origin` along `direction`; the hit point is where it touches.
  static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance = Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = Infinity,
                                               std::uint32_t layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the sphere / box, in a repeatable order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation = QuaternionIdentity(),
                                           std::uint32_t layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The point of `collider` nearest to `position`.
  static Vector3 ClosestPoint(const Vector3& position, const Collider& collider);

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace Velmora::Engine
