// Inside the physics world: the Bullet worlds and the records that tie each
// collider and body to its Bullet objects. Only the physics sources include this.
//
// Two Bullet worlds are kept. The dynamics world simulates the bodies (one
// Bullet body per Rigidbody, its solid colliders as the parts of a compound
// shape) against the solid colliders that have no body. The query world
// holds every enabled collider as an object of its own, triggers included,
// placed where its transform is: scene queries run against it, and its
// contacts, found after each step at the poses the step ended with, are the
// trigger and collision contacts the behaviours hear about. Only the pairs
// with a side that was placed again (or filed) since the last step are
// looked at again; the others keep the contact points they had.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace Velmora::Engine {

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  std::uint64_t id = 0;
  ColliderGeometry geometry;  // world space, as last built
  std::shared_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> queryObject;
  std::unique_ptr<btCollisionObject> staticObject;  // solid and without a body: in the dynamics world
  BodyRecord* body = nullptr;
  std::uint64_t version = ~0ULL;
  int layer = 0;
  bool trigger = false;
  bool needsRebuild = true;
  bool hasStepPose = false;
  // Placed or filed in the query world since its contacts were last found.
  bool placed = true;
  btTransform stepPose;  // query pose when the last step ended (sweeps start there)
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  std::uint64_t id = 0;
  std::unique_ptr<btRigidBody> body;
  std::shared_ptr<btCollisionShape> shape;
  std::vector<std::shared_ptr<btCollisionShape>> parts;  // keeps the compound's children alive
  std::vector<std::uint64_t> partIds;
  std::vector<std::uint64_t> partVersions;
  std::uint64_t version = ~0ULL;
  // The transform's version right after the step wrote the body's pose back. A part whose
  // version is this one moved with the body and nothing else, so it sits on it where it did.
  std::uint64_t writtenVersion = ~0ULL;
  int layer = 0;
  bool needsRebuild = true;
  // One part placed at the body's origin is used as the body's shape itself, without a compound.
  bool direct = false;
  // Velocity when the step began: a collision reports how fast the two met, not how they bounced.
  Vector3 velocityBeforeStep{0.0F, 0.0F, 0.0F};
};

// A contact between two colliders, `a` the one with the lower id.
struct PairKey {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  bool trigger = false;
  // clang-tidy 14 takes the 0 that a defaulted <=> is compared with for a null pointer.
  auto operator<=>(const PairKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct ContactSide {
  std::shared_ptr<Collider> collider;
  std::shared_ptr<GameObject> object;  // keeps the collider's object readable after it is destroyed
};

struct ContactState {
  ContactSide a;
  ContactSide b;
};

// What the step found for a pair: its contact points (a range of the step's
// flat list of points), normals from b to a.
struct FoundContact {
  PairKey key;
  ColliderRecord* a = nullptr;
  ColliderRecord* b = nullptr;
  std::uint32_t firstPoint = 0;
  std::uint32_t pointCount = 0;
};

// A pair met by a kinematic collider's sweep, with the first fraction of the sweep that met it.
struct SweptPair {
  PairKey key;
  float fraction = 0.0F;
};

class QueryPairFilter final : public btOverlapFilterCallback {
 public:
  explicit QueryPairFilter(const LayerCollisionMatrix& matrix) : m_matrix(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerCollisionMatrix& m_matrix;
};

// The query world's narrow phase: a pair neither of whose sides was placed again since the
// contacts were last found is where it was, and keeps the contact points it has.
class QueryDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

class DynamicsPairFilter final : public btOverlapFilterCallback {
 public:
  explicit DynamicsPairFilter(const LayerCollisionMatrix& matrix) : m_matrix(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerCollisionMatrix& m_matrix;
};

// Whether a query wants a collider.
struct QueryFilter {
  std::uint32_t layerMask = ~0U;
  bool hitTriggers = true;
  bool skipIgnoreRaycast = false;
  bool Accepts(const ColliderRecord& record) const;
};

// Tags on Bullet objects of the dynamics world.
enum DynamicsObjectKind : int { kBodyObject = 1, kStaticObject = 2 };

struct PhysicsWorld::Impl {
  explicit Impl(const LayerCollisionMatrix& matrix);
  ~Impl();

  // query world
  std::unique_ptr<btDefaultCollisionConfiguration> queryConfig;
  std::unique_ptr<QueryDispatcher> queryDispatcher;
  std::unique_ptr<btDbvtBroadphase> queryBroadphase;
  std::unique_ptr<btCollisionWorld> queryWorld;
  QueryPairFilter queryFilter;
  // dynamics world
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  DynamicsPairFilter dynamicsFilter;

  std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;
  std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
  bool structureDirty = true;
  bool attachmentDirty = true;
  std::uint64_t syncedStamp = ~0ULL;

  // The pairs in contact when the last step ended, sorted by key.
  std::vector<std::pair<PairKey, ContactState>> contacts;
  // Scratch lists of a step, kept so that a steady step allocates nothing.
  std::vector<SweptPair> swept;
  std::vector<std::pair<std::uint64_t, float>> sweepHits;
  std::vector<FoundContact> foundRaw;
  std::vector<ContactPoint> pointsRaw;
  std::vector<FoundContact> found;
  std::vector<ContactPoint> points;
  std::vector<std::pair<PairKey, ContactState>> nextContacts;
  struct Listener {
    int id = 0;
    std::uint64_t objectId = 0;
    PhysicsWorld::ContactListener call;
  };
  std::vector<Listener> listeners;
  int nextListenerId = 1;

  ColliderRecord* FindCollider(std::uint64_t id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }
  BodyRecord* FindBody(std::uint64_t id) const {
    auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : it->second.get();
  }
  static ColliderRecord* RecordOf(const btCollisionObject* object) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
};

}  // namespace Velmora::Engine
