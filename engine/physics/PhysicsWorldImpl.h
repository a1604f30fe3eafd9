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
//
// Two solid colliders that are each a static collider or the only part of a
// dynamic body are a pair of the dynamics world too. Such pairs are found
// there once a step, when the step ends (where the query world would find
// them), and the next step starts from those contacts instead of finding them
// again at the same poses; the query world leaves them out.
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
  // The static object's pose when the dynamics world last found its contacts.
  bool endPoseKept = false;
  btTransform endPose;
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
  // Dynamic and made of one part used directly: its contacts are found in the dynamics world.
  bool settles = false;
  // The body's pose when the dynamics world last found its contacts.
  bool endPoseKept = false;
  btTransform endPose;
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

// The query world's narrow phase: a pair the dynamics world finds is left out
// (and forgets its points), and a pair neither of whose sides was placed again
// since the contacts were last found is where it was and keeps its points.
class QueryDispatcher final : public btCollisionDispatcher {
 public:
  QueryDispatcher(btCollisionConfiguration* config, const PhysicsWorld::Impl& impl);
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

 private:
  bool HasPoints(btBroadphasePair& pair);
  const PhysicsWorld::Impl& m_impl;
  btManifoldArray m_manifolds;  // scratch
};

// The dynamics world's narrow phase. At the end of a step (`endPass`) it finds
// the contacts of the pairs whose objects all settle; when the next step
// starts, those pairs are not looked at again if neither object moved since.
class DynamicsDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  bool endPass = false;
  bool endPassDone = false;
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
  std::unique_ptr<DynamicsDispatcher> dispatcher;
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
  // Of an object of the dynamics world: whether its contacts are found at the end of a step.
  static bool Settles(const btCollisionObject* object);
  // Of an object of the dynamics world that settles: whether it is where its contacts were found.
  static bool AtEndPose(const btCollisionObject* object);
  // The collider an object of the dynamics world stands for when it settles, else null.
  ColliderRecord* SettledCollider(const btCollisionObject* object) const;
  // The object of the dynamics world that stands for `record` alone, if it settles.
  static const btCollisionObject* SettledObject(const ColliderRecord& record);
  // Whether the dynamics world found the contact of two colliders at the end of this step.
  bool FoundByDynamics(const ColliderRecord& a, const ColliderRecord& b) const;
};

}  // namespace Velmora::Engine
