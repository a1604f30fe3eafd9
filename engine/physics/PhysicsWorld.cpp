/*
 * Keeps two Bullet worlds in step with the game's components: a query world with an object for
 * each collider, triggers included, and a dynamics world with the bodies and the solid colliders
 * that have none. Component changes mostly mark records dirty, and Sync later updates Bullet,
 * colliders first because bodies are built from their records. Simulate syncs, steps, writes poses
 * back, syncs again and then finds contacts at the end poses. The two dispatchers share those
 * contacts, so a pair isn't worked out twice. Bullet holds raw pointers into the records, so an
 * object must leave its world before its record is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Engine {

using namespace BulletConversions;

namespace {

// Works for objects of the dynamics world, where the user index tells which record type the user
// pointer holds. Casting without that test would read one record as the other.
int LayerOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject)
    return static_cast<const BodyRecord*>(object->getUserPointer())->rigidbody->GetGameObject().Layer();
  return static_cast<const ColliderRecord*>(object->getUserPointer())->collider->GetGameObject().Layer();
}

// Compares with a small tolerance. The distance is squared, so 1e-12 allows a millionth of a unit;
// the shortest-path angle treats a quaternion and its negative as the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12F &&
         a.getRotation().angleShortestPath(b.getRotation()) < 1e-6F;
}

}  // namespace

// Decides whether the query world keeps a pair at all. Layers are read from the game objects,
// while the body comes from the record, so the record's body must be set before its object is
// added.
bool QueryPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const auto* b = PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  // Contacts need a body on one side, and a body's colliders never touch each other.
  if (a->body == nullptr && b->body == nullptr) return false;
  if (a->body != nullptr && a->body == b->body) return false;
  return m_matrix.Collides(a->collider->GetGameObject().Layer(), b->collider->GetGameObject().Layer());
}

// Impl is still being built when it passes itself in, so the reference is stored here and not used
// until pairs are dispatched.
QueryDispatcher::QueryDispatcher(btCollisionConfiguration* config, const PhysicsWorld::Impl& impl)
    : btCollisionDispatcher(config), m_impl(impl) {
  setNearCallback(&QueryDispatcher::NearCallback);
}

// Needs a pair that already has an algorithm; the caller tests for that. The member array is
// emptied first because Bullet appends to it, and reusing it saves an allocation for each pair.
bool QueryDispatcher::HasPoints(btBroadphasePair& pair) {
  m_manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(m_manifolds);
  for (int i = 0; i < m_manifolds.size(); ++i)
    if (m_manifolds[i]->getNumContacts() > 0) return true;
  return false;
}

// Sorts each pair into one of three cases: answered by the dynamics world, unchanged since its
// points were found, or in need of the narrow phase.
void QueryDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                   const btDispatcherInfo& info) {
  auto& self = static_cast<QueryDispatcher&>(dispatcher);
  const ColliderRecord* a =
      PhysicsWorld::Impl::RecordOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const ColliderRecord* b =
      PhysicsWorld::Impl::RecordOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  if (self.m_impl.FoundByDynamics(*a, *b)) {
    // Nothing stale is left for when the pair is found here again.
    if (pair.m_algorithm != nullptr) {
      self.m_manifolds.resize(0);
      pair.m_algorithm->getAllContactManifolds(self.m_manifolds);
      for (int i = 0; i < self.m_manifolds.size(); ++i) self.m_manifolds[i]->clearManifold();
    }
    return;
  }
  // If neither collider was filed or moved, points found earlier still hold. A pair without points
  // goes through the narrow phase again.
  if (!a->placed && !b->placed && pair.m_algorithm != nullptr && self.HasPoints(pair)) return;
  defaultNearCallback(pair, dispatcher, info);
}

// Runs in two modes. During the end pass it handles just the settling pairs; during a step it
// handles each pair, except those whose contacts the end pass left in their manifolds and whose
// objects haven't moved since.
void DynamicsDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
  auto& self = static_cast<DynamicsDispatcher&>(dispatcher);
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const bool settle = PhysicsWorld::Impl::Settles(a) && PhysicsWorld::Impl::Settles(b);
  if (self.endPass) {
    if (settle) defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // Found when the last step ended, at these very poses.
  if (settle && self.endPassDone && pair.m_algorithm != nullptr && PhysicsWorld::Impl::AtEndPose(a) &&
      PhysicsWorld::Impl::AtEndPose(b))
    return;
  defaultNearCallback(pair, dispatcher, info);
}

// Static colliders settle by definition. For a body the flag comes from RebuildBody: one solid
// part exactly at the body's origin, and not kinematic.
bool PhysicsWorld::Impl::Settles(const btCollisionObject* object) {
  if (object->getUserIndex() == kStaticObject) return true;
  return static_cast<const BodyRecord*>(object->getUserPointer())->settles;
}

// Tells whether an object still stands where the last end pass saw it. One filed or rebuilt since
// then has endPoseKept false and fails at once.
bool PhysicsWorld::Impl::AtEndPose(const btCollisionObject* object) {
  const bool kept = object->getUserIndex() == kStaticObject
                        ? static_cast<const ColliderRecord*>(object->getUserPointer())->endPoseKept
                        : static_cast<const BodyRecord*>(object->getUserPointer())->endPoseKept;
  if (!kept) return false;
  const btTransform& end = object->getUserIndex() == kStaticObject
                               ? static_cast<const ColliderRecord*>(object->getUserPointer())->endPose
                               : static_cast<const BodyRecord*>(object->getUserPointer())->endPose;
  const btTransform& now = object->getWorldTransform();
  // Compared exactly, without SamePose's tolerance, because the kept contacts are valid for that
  // very pose.
  return now.getOrigin() == end.getOrigin() && now.getBasis() == end.getBasis();
}

// Finds the one collider that a dynamics object stands for, or null if the body doesn't settle. A
// settling body has exactly one part, so front() exists and names it.
ColliderRecord* PhysicsWorld::Impl::SettledCollider(const btCollisionObject* object) const {
  if (object->getUserIndex() == kStaticObject) return RecordOf(object);
  const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
  return body->settles ? FindCollider(body->partIds.front()) : nullptr;
}

// The way back from SettledCollider. A trigger attached to a settling body isn't among its parts,
// so the id test turns it down and null is returned.
const btCollisionObject* PhysicsWorld::Impl::SettledObject(const ColliderRecord& record) {
  if (record.staticObject) return record.staticObject.get();
  const BodyRecord* body = record.body;
  if (body == nullptr || !body->settles || !body->body || body->partIds.front() != record.id) return nullptr;
  return body->body.get();
}

// True if the dynamics world keeps this pair, so that its end pass finds the contacts and the
// query world can leave them out. Triggers have no place in that world. An object without a
// broadphase handle isn't filed there, so its pair falls back to the query world.
bool PhysicsWorld::Impl::FoundByDynamics(const ColliderRecord& a, const ColliderRecord& b) const {
  if (a.trigger || b.trigger) return false;
  const btCollisionObject* x = SettledObject(a);
  const btCollisionObject* y = SettledObject(b);
  if (x == nullptr || y == nullptr || x == y || x->getBroadphaseHandle() == nullptr ||
      y->getBroadphaseHandle() == nullptr)
    return false;
  // Bullet's lookup takes the handles as mutable; it only reads them.
  return dynamics->getPairCache()->findPair(const_cast<btBroadphaseProxy*>(x->getBroadphaseHandle()),
                                            const_cast<btBroadphaseProxy*>(y->getBroadphaseHandle())) != nullptr;
}

// Installing an overlap callback replaces Bullet's own group and mask test, so that test is
// repeated here. Without it static colliders would be paired with each other. Layers are checked
// afterwards.
bool DynamicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const bool groups = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                      (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
  if (!groups) return false;
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  return m_matrix.Collides(LayerOf(a), LayerOf(b));
}

// Bullet's worlds keep raw pointers to their dispatcher, broadphase, solver and configuration, so
// those are made first and have to outlive the world.
PhysicsWorld::Impl::Impl(const LayerCollisionMatrix& matrix) : queryFilter(matrix), dynamicsFilter(matrix) {
  queryConfig = std::make_unique<btDefaultCollisionConfiguration>();
  queryDispatcher = std::make_unique<QueryDispatcher>(queryConfig.get(), *this);
  queryBroadphase = std::make_unique<btDbvtBroadphase>();
  queryWorld = std::make_unique<btCollisionWorld>(queryDispatcher.get(), queryBroadphase.get(), queryConfig.get());
  // Installed while the world is still empty, so no pair gets in unfiltered.
  queryWorld->getPairCache()->setOverlapFilterCallback(&queryFilter);

  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<DynamicsDispatcher>(config.get());
  dispatcher->setNearCallback(&DynamicsDispatcher::NearCallback);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  dynamics->getPairCache()->setOverlapFilterCallback(&dynamicsFilter);
}

// The worlds point at objects owned by the records, so each object is taken out before the members
// are destroyed.
PhysicsWorld::Impl::~Impl() {
  for (auto& [id, record] : bodies)
    if (record->body) dynamics->removeRigidBody(record->body.get());
  for (auto& [id, record] : colliders) {
    if (record->queryObject) queryWorld->removeCollisionObject(record->queryObject.get());
    if (record->staticObject) dynamics->removeCollisionObject(record->staticObject.get());
  }
}

PhysicsWorld::PhysicsWorld(World& world) : m_world(world), m_impl(std::make_unique<Impl>(m_matrix)) {
  m_impl->dynamics->setGravity(ToBullet(m_gravity));
}

// After an earlier shutdown m_impl is already empty, and this call returns at once.
PhysicsWorld::~PhysicsWorld() { OnShutdown(m_world); }

PhysicsWorld& PhysicsWorld::Current() { return World::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::OnShutdown(World& /*world*/) {
  if (!m_impl) return;
  // Components outlive the system only in tear-down; leave them without a world.
  for (auto& [id, record] : m_impl->colliders) record->collider->m_physics = nullptr;
  for (auto& [id, record] : m_impl->bodies) {
    record->rigidbody->m_physics = nullptr;
    // Cleared before m_impl.reset() frees the Bullet bodies, so that no component keeps a dangling
    // pointer.
    record->rigidbody->m_body = nullptr;
  }
  m_impl->contacts.clear();
  m_impl.reset();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  m_gravity = gravity;
  if (!m_impl) return;
  m_impl->dynamics->setGravity(ToBullet(gravity));
  // RebuildBody gives each body its own gravity from m_gravity, so the bodies are marked and take
  // the new value at the next Sync.
  for (auto& [id, record] : m_impl->bodies) record->needsRebuild = true;
  m_impl->structureDirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  m_matrix.SetCollides(a, b, !ignore);
  if (!m_impl) return;
  // Pairs Bullet already keeps were accepted under the old matrix: file everything again.
  for (auto& [id, record] : m_impl->colliders) record->needsRebuild = true;
  for (auto& [id, record] : m_impl->bodies) record->needsRebuild = true;
  m_impl->structureDirty = true;
}

// ------------------------------------------------------------ registration

void PhysicsWorld::AddCollider(Collider& collider) {
  if (!m_impl) return;
  // Id 0 means not yet numbered. The id stays with the component after removal, so a collider that
  // comes back is filed under the same one.
  if (collider.m_physicsId == 0) collider.m_physicsId = m_nextId++;
  collider.m_physics = this;
  auto& slot = m_impl->colliders[collider.m_physicsId];
  // Adding a collider twice finds the existing record and makes no second one.
  if (!slot) {
    slot = std::make_unique<ColliderRecord>();
    slot->collider = &collider;
    slot->id = collider.m_physicsId;
  }
  // No Bullet object is made here. The next Sync sees a record without shape or query object and
  // files it.
  m_impl->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  collider.m_physics = nullptr;
  if (!m_impl) return;
  ColliderRecord* record = m_impl->FindCollider(collider.m_physicsId);
  if (record == nullptr) return;
  // Both objects leave their worlds before erase() frees them with the record.
  if (record->queryObject) m_impl->queryWorld->removeCollisionObject(record->queryObject.get());
  if (record->staticObject) m_impl->dynamics->removeCollisionObject(record->staticObject.get());
  // The body still holds the removed part's shape, kept alive by its shared pointer in `parts`,
  // until the rebuild drops it.
  if (record->body != nullptr) record->body->needsRebuild = true;
  m_impl->colliders.erase(collider.m_physicsId);
  m_impl->structureDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
  if (!m_impl) return;
  if (ColliderRecord* record = m_impl->FindCollider(collider.m_physicsId)) {
    record->needsRebuild = true;
    m_impl->structureDirty = true;
  }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (!m_impl) return;
  if (body.m_physicsId == 0) body.m_physicsId = m_nextId++;
  body.m_physics = this;
  auto& slot = m_impl->bodies[body.m_physicsId];
  if (!slot) {
    slot = std::make_unique<BodyRecord>();
    slot->rigidbody = &body;
    slot->id = body.m_physicsId;
  }
  // Any collider at or below this body may now belong to it, so each one looks up its body again
  // at the next Sync.
  m_impl->attachmentDirty = true;
  m_impl->structureDirty = true;
}

// Takes the body out but saves its motion and frees its colliders. Those are marked for rebuild,
// so the next Sync files them as static or joins them to another body further up.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
  body.m_physics = nullptr;
  if (!m_impl) return;
  BodyRecord* record = m_impl->FindBody(body.m_physicsId);
  if (record == nullptr) return;
  if (record->body) {
    // Keep the motion for when the body comes back.
    body.m_velocity = FromBullet(record->body->getLinearVelocity());
    body.m_angularVelocity = FromBullet(record->body->getAngularVelocity());
    m_impl->dynamics->removeRigidBody(record->body.get());
  }
  body.m_body = nullptr;
  // The colliders must let go of the record before it is erased below, or their body pointers
  // would dangle.
  for (auto& [id, collider] : m_impl->colliders) {
    if (collider->body != record) continue;
    collider->body = nullptr;
    collider->needsRebuild = true;
  }
  m_impl->bodies.erase(body.m_physicsId);
  m_impl->attachmentDirty = true;
  m_impl->structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  if (!m_impl) return;
  if (BodyRecord* record = m_impl->FindBody(body.m_physicsId)) {
    record->needsRebuild = true;
    m_impl->structureDirty = true;
  }
}

// Climbs from the collider's object towards the root and stops at the first active and enabled
// body; disabled ones are passed over. If that body isn't registered here the answer is null, and
// the search doesn't go on to a body higher up.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
  if (!m_impl) return nullptr;
  for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
    auto* body = t->GetGameObject().GetComponent<Rigidbody>();
    if (body == nullptr || !body->IsActiveAndEnabled()) continue;
    return m_impl->FindBody(body->m_physicsId) != nullptr ? body : nullptr;
  }
  return nullptr;
}

// ------------------------------------------------------------ keeping Bullet in step

namespace {

void AddQueryObject(PhysicsWorld::Impl& impl, ColliderRecord& record) {
  record.queryObject = std::make_unique<btCollisionObject>();
  record.queryObject->setCollisionShape(record.shape.get());
  // RecordOf and the filters get from a Bullet object to its record through this pointer, so it
  // must be set before the object is added.
  record.queryObject->setUserPointer(&record);
  // Bullet skips pairs in which both objects sleep. Nothing wakes objects in this world, so they
  // are kept from falling asleep.
  record.queryObject->setActivationState(DISABLE_DEACTIVATION);
  record.queryObject->setWorldTransform(ToBullet(record.geometry.position, record.geometry.rotation));
  impl.queryWorld->addCollisionObject(record.queryObject.get());
  // Tells the query dispatcher that old contact points for this collider no longer hold.
  record.placed = true;
}

void AddStaticObject(PhysicsWorld::Impl& impl, ColliderRecord& record) {
  record.staticObject = std::make_unique<btCollisionObject>();
  record.staticObject->setCollisionShape(record.shape.get());
  record.staticObject->setUserPointer(&record);
  record.staticObject->setUserIndex(kStaticObject);
  record.staticObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  // The same value that bodies get. Bullet multiplies the two, so a body on a static collider has
  // a friction of 0.36.
  record.staticObject->setFriction(0.6F);
  record.staticObject->setWorldTransform(ToBullet(record.geometry.position, record.geometry.rotation));
  // No end pass has seen this new object yet, so a pose kept from an earlier one must not count.
  record.endPoseKept = false;
  // Filed in the static group with a mask of everything but that group, so DynamicsPairFilter
  // refuses pairs of two statics.
  impl.dynamics->addCollisionObject(record.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

}  // namespace

// Brings Bullet up to date with the components. Queries pass false and return early when no flag
// is set and no transform has changed. A full sync also compares layers, since a layer change
// alters neither the flags nor the transform version.
void PhysicsWorld::Sync(bool full) {
  if (!m_impl) return;
  Impl& impl = *m_impl;
  if (!full && !impl.structureDirty && !impl.attachmentDirty && Transform::LatestVersion() == impl.syncedStamp) return;
  // Colliders go first: they refresh the geometry that SyncBody reads and mark the bodies that
  // need a rebuild. Their loop also reads attachmentDirty, so the flag is cleared after it.
  for (auto& [id, record] : impl.colliders) SyncCollider(*record, full);
  impl.attachmentDirty = false;
  for (auto& [id, record] : impl.bodies) SyncBody(*record, full);
  impl.structureDirty = false;
  impl.syncedStamp = Transform::LatestVersion();
}

// Brings one collider's record and Bullet objects up to date. A plain move shifts the objects in
// place; a change of shape, body, layer or trigger state takes them out and files them again.
void PhysicsWorld::SyncCollider(ColliderRecord& r, bool full) {
  Impl& impl = *m_impl;
  Collider& collider = *r.collider;
  const std::uint64_t version = collider.GetTransform().Version();
  const int layer = collider.GetGameObject().Layer();
  const bool moved = version != r.version;
  if (!moved && !r.needsRebuild && !impl.attachmentDirty && !(full && layer != r.layer)) return;

  BodyRecord* body = r.body;
  // A collider on its body's own object keeps that body while it only moves (a body added,
  // removed, enabled or disabled marks every attachment to be looked up again).
  const bool onOwnBody = body != nullptr && &body->rigidbody->GetGameObject() == &collider.GetGameObject();
  if (impl.attachmentDirty || r.needsRebuild || (moved && !onOwnBody)) {
    Rigidbody* attached = AttachedBody(collider);
    body = attached == nullptr ? nullptr : impl.FindBody(attached->m_physicsId);
  }
  ColliderGeometry geometry = collider.BuildWorldGeometry(body != nullptr);
  const bool trigger = collider.IsTrigger();
  const bool shapeChanged = !r.shape || !geometry.SameShape(r.geometry);
  // These changes affect which pairs are allowed or which world holds the collider, and Bullet
  // keeps the pairs it has accepted. Updating the pose alone would leave old pairs in force.
  const bool refile =
      r.needsRebuild || shapeChanged || body != r.body || layer != r.layer || trigger != r.trigger || !r.queryObject;
  // The old geometry is lost from here on, so shapeChanged had to be worked out before.
  r.geometry = std::move(geometry);
  r.version = version;
  r.needsRebuild = false;
  if (!refile) {
    const btTransform pose = ToBullet(r.geometry.position, r.geometry.rotation);
    r.queryObject->setWorldTransform(pose);
    // Setting the transform doesn't move the broadphase box. Without this call, casts and pairs
    // would still use the old place.
    impl.queryWorld->updateSingleAabb(r.queryObject.get());
    r.placed = true;
    if (r.staticObject) {
      r.staticObject->setWorldTransform(pose);
      impl.dynamics->updateSingleAabb(r.staticObject.get());
    }
    return;
  }
  // Take the collider out of both worlds (dropping the pairs Bullet keeps for it) and file it again.
  if (r.queryObject) impl.queryWorld->removeCollisionObject(r.queryObject.get());
  if (r.staticObject) impl.dynamics->removeCollisionObject(r.staticObject.get());
  r.queryObject.reset();
  r.staticObject.reset();
  // The old body has to lose the part and the new one to gain it. When a collider goes from one
  // body to another, both are rebuilt.
  if (r.body != nullptr) r.body->needsRebuild = true;
  if (body != nullptr) body->needsRebuild = true;
  // Replaced after the objects have been dropped, as they point at the old shape. An unchanged
  // shape is kept and reused.
  if (shapeChanged) r.shape = MakeShape(r.geometry);
  // Set before AddQueryObject, because adding an object can run QueryPairFilter at once, and that
  // reads the record's body.
  r.body = body;
  r.trigger = trigger;
  r.layer = layer;
  AddQueryObject(impl, r);
  // Triggers stay out of the dynamics world, and a collider with a body takes part through that
  // body's shape instead.
  if (!trigger && body == nullptr) AddStaticObject(impl, r);
}

// Brings one body up to date: a rebuild if it is marked or has no Bullet body yet, otherwise its
// new pose and then any parts that moved relative to it.
void PhysicsWorld::SyncBody(BodyRecord& b, bool full) {
  Impl& impl = *m_impl;
  Rigidbody& rigidbody = *b.rigidbody;
  Transform& transform = rigidbody.GetTransform();
  if (full && rigidbody.GetGameObject().Layer() != b.layer) b.needsRebuild = true;
  if (b.needsRebuild || !b.body) {
    RebuildBody(b);
    return;
  }
  const std::uint64_t version = transform.Version();
  if (version != b.version) {
    // Moved by the game: a kinematic body keeps its last pose to measure its own velocity by.
    const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    if (rigidbody.IsKinematic())
      b.body->setWorldTransform(pose);
    else
      b.body->setCenterOfMassTransform(pose);
    b.version = version;
  }
  if (b.partIds.empty()) return;
  // Worked out when the first changed part needs it, so bodies whose parts stayed put don't pay
  // for it.
  std::optional<btTransform> inverse;
  auto* compound = b.direct ? nullptr : static_cast<btCompoundShape*>(b.shape.get());
  bool changed = false;
  for (size_t i = 0; i < b.partIds.size(); ++i) {
    const ColliderRecord* part = impl.FindCollider(b.partIds[i]);
    if (part == nullptr || part->version == b.partVersions[i]) continue;
    b.partVersions[i] = part->version;
    if (part->version == b.writtenVersion) continue;  // carried by the body's own move
    if (!inverse) inverse = ToBullet(transform.Position(), transform.Rotation()).inverse();
    // The part's pose as seen from the body. With an unrotated body at (10, 0, 0) and a part at
    // (12, 0, 0) this is (2, 0, 0).
    const btTransform local = *inverse * ToBullet(part->geometry.position, part->geometry.rotation);
    const btTransform& was =
        compound != nullptr ? compound->getChildTransform(static_cast<int>(i)) : btTransform::getIdentity();
    // A part that moved along with its body has a new version but the same local pose, so the
    // shape is left alone. A direct body has no compound, and its part's local pose counts as
    // identity.
    if (SamePose(local, was)) continue;
    if (compound == nullptr) {
      // The part moved off the body's origin: it needs a compound now.
      RebuildBody(b);
      return;
    }
    // `false` puts off recomputing the compound's bounds, which is done once after the loop
    // however many parts moved.
    compound->updateChildTransform(static_cast<int>(i), local, false);
    changed = true;
  }
  if (changed) compound->recalculateLocalAabb();
}

// Builds the body's shape from its solid colliders and sets its properties again. The btRigidBody
// itself is kept if there is one, and it is out of the dynamics world while its shape, mass and
// flags change.
void PhysicsWorld::RebuildBody(BodyRecord& b) {
  Impl& impl = *m_impl;
  Rigidbody& rigidbody = *b.rigidbody;
  Transform& transform = rigidbody.GetTransform();
  Vector3 velocity = rigidbody.m_velocity;
  Vector3 angularVelocity = rigidbody.m_angularVelocity;
  // A live body's velocity is newer than the one stored in the component, which serves when the
  // body is made for the first time or comes back after RemoveBody.
  if (b.body) {
    velocity = FromBullet(b.body->getLinearVelocity());
    angularVelocity = FromBullet(b.body->getAngularVelocity());
    impl.dynamics->removeRigidBody(b.body.get());
  }
  // The old compound may still point at the old parts until it is replaced.
  auto oldParts = std::move(b.parts);
  auto oldShape = b.shape;
  b.parts.clear();
  b.partIds.clear();
  b.partVersions.clear();

  const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
  const btTransform inverse = pose.inverse();
  auto compound = std::make_shared<btCompoundShape>();
  for (auto& [id, part] : impl.colliders) {
    if (part->body != &b || part->trigger || !part->shape) continue;
    compound->addChildShape(inverse * ToBullet(part->geometry.position, part->geometry.rotation), part->shape.get());
    // The compound holds raw shape pointers, so `parts` shares ownership to keep the shapes alive
    // as long as the body uses them. The three lists stay index for index with the compound's
    // children; SyncBody relies on that.
    b.parts.push_back(part->shape);
    b.partIds.push_back(id);
    b.partVersions.push_back(part->version);
  }

  const bool kinematic = rigidbody.IsKinematic();
  // Bullet takes mass 0 as immovable, which suits a kinematic body. A dynamic body gets at least
  // 0.0001, so that a mass of 0 doesn't freeze it.
  const float mass = kinematic ? 0.0F : std::max(rigidbody.Mass(), 1e-4F);
  btVector3 inertia(0.0F, 0.0F, 0.0F);
  b.direct = false;
  if (b.parts.empty()) {
    b.shape = std::make_shared<btEmptyShape>();
    // A body without solid parts still needs some inertia to be able to turn. For a mass of 3 this
    // gives 0.5 about each axis.
    inertia = btVector3(mass, mass, mass) / 6.0F;  // a unit cube's
  } else if (b.parts.size() == 1 && SamePose(compound->getChildTransform(0), btTransform::getIdentity())) {
    b.direct = true;
    b.shape = b.parts.front();
    b.shape->calculateLocalInertia(mass, inertia);
  } else {
    b.shape = compound;
    compound->calculateLocalInertia(mass, inertia);
  }
  if (kinematic) inertia.setZero();

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
  } else {
    b.body->setCollisionShape(b.shape.get());
  }
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags();
  flags =
      kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT) : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  // Set before addRigidBody, which reads the flags to choose the group: kinematic bodies are filed
  // with the statics and don't pair with them.
  body.setCollisionFlags(flags);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  body.setUserPointer(&b);
  body.setUserIndex(kBodyObject);
  body.forceActivationState(DISABLE_DEACTIVATION);
  body.setDamping(std::clamp(rigidbody.Drag(), 0.0F, 1.0F), std::clamp(rigidbody.AngularDrag(), 0.0F, 1.0F));
  body.setFriction(0.6F);
  const auto c = rigidbody.Constraints();
  // A frozen axis gets factor 0 and a free one 1. With just FreezePositionY set, the linear factor
  // is (1, 0, 1).
  auto factor = [&](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0F : 1.0F; };
  body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                 factor(RigidbodyConstraints::FreezePositionY),
                                 factor(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                  factor(RigidbodyConstraints::FreezeRotationY),
                                  factor(RigidbodyConstraints::FreezeRotationZ)));
  body.setFlags(rigidbody.UseGravity() ? (body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                       : (body.getFlags() | BT_DISABLE_WORLD_GRAVITY));
  body.setCenterOfMassTransform(pose);
  body.clearForces();
  impl.dynamics->addRigidBody(&body);
  // Must follow addRigidBody, which may give the body the world's gravity and so overwrite a value
  // set earlier.
  body.setGravity(rigidbody.UseGravity() && !kinematic ? ToBullet(m_gravity) : btVector3(0.0F, 0.0F, 0.0F));
  if (kinematic) {
    body.setLinearVelocity(btVector3(0.0F, 0.0F, 0.0F));
    body.setAngularVelocity(btVector3(0.0F, 0.0F, 0.0F));
  } else {
    // Multiplying by the factor removes motion along axes that are now frozen: (3, 4, 5) with Y
    // frozen becomes (3, 0, 5).
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(angularVelocity) * body.getAngularFactor());
  }
  rigidbody.m_body = &body;
  b.settles = b.direct && !kinematic;
  // The shape or pose may have changed, so contacts from the last end pass must not be reused.
  b.endPoseKept = false;
  b.version = transform.Version();
  b.layer = rigidbody.GetGameObject().Layer();
  b.needsRebuild = false;
  // Comes last, once m_body is set and the velocities are in place; forces applied earlier would
  // be wiped by clearForces or overwritten.
  ApplyPendingForces(rigidbody);
}

void PhysicsWorld::ApplyPendingForces(Rigidbody& body) {
  // Moved into a local list first, so the loop isn't disturbed if ApplyForce adds to m_pending.
  // The clear is needed because a moved-from container may hold anything.
  auto pending = std::move(body.m_pending);
  body.m_pending.clear();
  for (const auto& force : pending) body.ApplyForce(force);
}

// Syncs the whole world, not just this body. A registered body that has no Bullet body yet gets
// one on the way.
void PhysicsWorld::EnsureBody(Rigidbody& /*body*/) { Sync(false); }

// Only bodies that moved in the step are written back: a body at rest (or
// asleep) keeps its transform untouched, so that nothing downstream sees it
// as moved and its colliders are not placed again.
void PhysicsWorld::WriteBackBodies() {
  for (auto& [id, b] : m_impl->bodies) {
    // Kinematic bodies are placed by the game, so their transforms aren't overwritten from here.
    if (!b->body || b->rigidbody->IsKinematic() || !b->body->isActive()) continue;
    const btTransform& pose = b->body->getWorldTransform();
    Transform& transform = b->rigidbody->GetTransform();
    const Vector3 position = PositionOf(pose);
    const Quaternion rotation = RotationOf(pose);
    if (position == transform.Position() && rotation == transform.Rotation()) continue;
    transform.SetPositionAndRotation(position, rotation);
    // Noted so that the next SyncBody doesn't take this write for a move by the game and set the
    // pose again.
    b->version = transform.Version();
    // Lets SyncBody skip parts whose version shows that they moved through this same write.
    b->writtenVersion = b->version;
  }
}

// Runs one physics step from start to end, and the order matters: components go into Bullet, the
// step runs, poses come back, the colliders follow, and then contacts are found at the final
// poses.
void PhysicsWorld::Simulate(float seconds) {
  if (!m_impl) return;
  Sync(true);
  // The step changes the velocities, so the values from before it are saved here; a body without a
  // Bullet body gets zero.
  for (auto& [id, b] : m_impl->bodies)
    b->velocityBeforeStep = b->body ? FromBullet(b->body->getLinearVelocity()) : Vector3(0.0F);
  // With 0 substeps Bullet advances once by exactly `seconds`, without splitting the time or
  // saving any for later.
  m_impl->dynamics->stepSimulation(seconds, 0);
  // The bodies have moved, so the previous end pass no longer counts. FindSettledContacts sets the
  // flag again below.
  m_impl->dispatcher->endPassDone = false;
  WriteBackBodies();
  // Carries the poses just written on to the query objects, which the contact search needs at
  // their new places.
  Sync(false);
  FindSettledContacts();
  UpdateContacts();
}

// The dynamics world's contacts at the poses the step ended with, for the pairs that settle: what
// the next step would find first, found once for both it and this step's contacts.
void PhysicsWorld::FindSettledContacts() {
  Impl& impl = *m_impl;
  // Switches DynamicsDispatcher::NearCallback to its end-pass mode for this one dispatch. It must
  // be off again before the next step, or pairs that don't settle would get no contacts.
  impl.dispatcher->endPass = true;
  impl.dispatcher->dispatchAllCollisionPairs(impl.dynamics->getPairCache(), impl.dynamics->getDispatchInfo(),
                                             impl.dispatcher.get());
  impl.dispatcher->endPass = false;
  // Remembers where each object stood during the pass, for AtEndPose to compare with in the next
  // step. An object moved, rebuilt or added before then fails that test, and its pairs are worked
  // out afresh.
  for (auto& [id, b] : impl.bodies) {
    if (!b->body) continue;
    b->endPose = b->body->getWorldTransform();
    b->endPoseKept = true;
  }
  for (auto& [id, r] : impl.colliders) {
    if (!r->staticObject) continue;
    r->endPose = r->staticObject->getWorldTransform();
    r->endPoseKept = true;
  }
  impl.dispatcher->endPassDone = true;
}

void PhysicsWorld::OnFixedStep(World& world) { Simulate(world.GetTime().fixedDeltaTime); }

}  // namespace Velmora::Engine
