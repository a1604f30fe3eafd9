/*
 * Forwards the static scene queries and settings of Physics to whatever PhysicsWorld::Current()
 * returns at the moment of the call, so nothing is cached here and a change of current world takes
 * effect on the next call. Single-hit casts run the same world query as their list versions and
 * keep only the front entry. The small accessors of RaycastHit and Collision are defined here too,
 * where the full collider and object types are known.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  ScratchList<RaycastHit> hits;  // a spare list: a frame's casts allocate nothing
  PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers, true, *hits);
  // An empty list is the miss case; front() must not be reached with it.
  if (hits->empty()) return std::nullopt;
  // Copies the hit into the result before the scratch list goes out of scope. Taking the front
  // relies on the world giving the nearest hit first.
  return hits->front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers, false);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  ScratchList<RaycastHit> hits;
  // The world takes the start and direction as one ray, with the radius after it; `true` marks the
  // single-hit query, where SphereCastAll passes false.
  PhysicsWorld::Current().SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask, triggers, true, *hits);
  if (hits->empty()) return std::nullopt;
  return hits->front();
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}

Vector3 Physics::ClosestPoint(const Vector3& position, const Collider& collider) {
  // Answered by the collider's own geometry, without going through the current world.
  return collider.ClosestPoint(position);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b); }

// Returns a reference, so the hit must have a collider; GetRigidbody below accepts a hit without
// one and gives null.
Transform& RaycastHit::GetTransform() const { return collider->GetTransform(); }
Rigidbody* RaycastHit::GetRigidbody() const { return collider == nullptr ? nullptr : collider->AttachedRigidbody(); }

// No null check is needed in these three: the constructor takes the other collider by reference.
// The pointer does not own it, so a Collision kept after its callback is usable only while that
// collider lives.
GameObject& Collision::GetGameObject() const { return m_other->GetGameObject(); }
Transform& Collision::GetTransform() const { return m_other->GetTransform(); }
// Looked up at the time of the call, so the answer can differ from the body at the moment of
// contact if the hierarchy or the body's enabled state has changed since.
Rigidbody* Collision::GetRigidbody() const { return m_other->AttachedRigidbody(); }

}  // namespace Velmora::Engine
