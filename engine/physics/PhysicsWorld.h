// The simulation of one world, over Bullet: an EngineSystem that steps the
// bodies once per fixed step, keeps bodies and transforms in step, finds the
// trigger and collision contacts that began and ended in the step and tells
// the behaviours of both sides, and answers the scene queries (Physics.h).
//
// Contacts are reported for pairs where at least one side has a rigid body
// (kinematic or dynamic) and whose layers collide: a trigger on either side
// makes a trigger contact, two solid colliders a collision. Enter and exit
// go to the behaviours on the collider's object and, when it differs, on its
// body's object; listeners added with AddContactListener hear them too.
// Colliders of kinematic bodies are swept from their pose at the last step
// to the current one, so a fast trigger moved every frame meets everything
// on its way, in the order it meets it. A collider that is disabled,
// deactivated or destroyed ends its contacts at the next step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace Velmora::Engine {

class Collider;
class Collision;
class GameObject;
class Rigidbody;
class World;
struct BodyRecord;
struct ColliderRecord;
struct ContactPoint;
struct ContactState;
struct PairKey;

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// One side's view of a contact event, for listeners.
struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  Collider* self = nullptr;              // the collider of the listened object's side
  Collider* other = nullptr;             // the other side
  const Collision* collision = nullptr;  // collision kinds only
};

class PhysicsWorld final : public EngineSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Of the current world.
  static PhysicsWorld& Current();

  // --- settings
  Vector3 Gravity() const { return m_gravity; }
  void SetGravity(const Vector3& gravity);
  bool QueriesHitTriggers() const { return m_queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }
  const LayerCollisionMatrix& CollisionMatrix() const { return m_matrix; }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !m_matrix.Collides(a, b); }
  // Solid colliders closer than this are in contact.
  static constexpr float ContactOffset = 0.01F;

  // --- queries (see Physics.h)
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                     QueryTriggerInteraction triggers, bool closestOnly);
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                                        QueryTriggerInteraction triggers, bool closestOnly);
  // The same into `hits` (cleared first), which keeps its room for the next query.
  void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                  bool closestOnly, std::vector<RaycastHit>& hits);
  void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                     QueryTriggerInteraction triggers, bool closestOnly, std::vector<RaycastHit>& hits);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                    std::uint32_t layerMask, QueryTriggerInteraction triggers);
  std::optional<RaycastHit> RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance);

  // --- contact listeners on any object; dropped when the object is destroyed
  using ContactListener = std::function<void(const ContactEvent&)>;
  int AddContactListener(GameObject& object, ContactListener listener);
  void RemoveContactListener(int id);

  // --- the frame
  void OnFixedStep(World& world) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnShutdown(World& world) override;
  // One step of `seconds` on its own (benchmarks); the frame calls it through OnFixedStep.
  void Simulate(float seconds);

  // --- used by the components
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void BodyChanged(Rigidbody& body);
  // Makes the body's simulated object now if it is due (so that forces reach it).
  void EnsureBody(Rigidbody& body);
  // The enabled, registered body that `collider` belongs to, or null.
  Rigidbody* AttachedBody(const Collider& collider) const;

  struct Impl;

 private:
  // Brings Bullet up to date with the scene; `full` also looks for layer changes.
  void Sync(bool full);
  void SyncCollider(ColliderRecord& record, bool full);
  void SyncBody(BodyRecord& record, bool full);
  void RebuildBody(BodyRecord& record);
  void ApplyPendingForces(Rigidbody& body);
  void WriteBackBodies();
  void FindSettledContacts();
  void UpdateContacts();
  void Deliver(ContactKind kind, const ContactState& state, const std::vector<ContactPoint>* points);
  void DeliverToSide(ContactKind kind, Collider& self, Collider& other, const Collision* collision);

  World& m_world;
  std::unique_ptr<Impl> m_impl;
  Vector3 m_gravity{0.0F, -9.81F, 0.0F};
  bool m_queriesHitTriggers = true;
  LayerCollisionMatrix m_matrix;
  std::uint64_t m_nextId = 1;
};

}  // namespace Velmora::Engine
