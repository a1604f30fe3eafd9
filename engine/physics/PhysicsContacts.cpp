// Contacts of a step: sweeps of kinematic colliders, the pairs touching when
// the step ended, what began and what ended, and the delivery of each to
// both sides.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/ScratchList.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Engine {

using namespace BulletConversions;

namespace {

// Reads the layer from the game object at call time instead of the copy in the record, which is
// refreshed only when a sync visits the collider.
int LayerOfRecord(const ColliderRecord& record) { return record.collider->GetGameObject().Layer(); }

// Every collider a swept trigger (or a collider swept into a trigger) meets, with the first fraction of the sweep.
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepHits(const ColliderRecord& self, const LayerCollisionMatrix& matrix,
            std::vector<std::pair<std::uint64_t, float>>& hits)
      : m_self(self), m_matrix(matrix), m_hits(hits) {
    m_hits.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (other == &m_self) return false;
    if (other->body != nullptr && other->body == m_self.body) return false;
    if (!m_self.trigger && !other->trigger) return false;
    return m_matrix.Collides(LayerOfRecord(m_self), LayerOfRecord(*other));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
    const auto* other = PhysicsWorld::Impl::RecordOf(result.m_hitCollisionObject);
    auto it = std::ranges::find(m_hits, other->id, &std::pair<std::uint64_t, float>::first);
    if (it == m_hits.end())
      m_hits.emplace_back(other->id, result.m_hitFraction);
    else
      it->second = std::min(it->second, result.m_hitFraction);
    // Leave the closest fraction alone: everything on the way counts.
    return m_closestHitFraction;
  }

 private:
  const ColliderRecord& m_self;
  const LayerCollisionMatrix& m_matrix;
  std::vector<std::pair<std::uint64_t, float>>& m_hits;
};

bool SamePlace(const btTransform& a, const btTransform& b) {
  // The length is squared, so 1e-12 means a shift of one millionth of a unit. A collider that
  // stayed within this and the angle limit is not worth a sweep.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12F &&
         a.getRotation().angleShortestPath(b.getRotation()) < 1e-6F;
}

ContactSide SideOf(Collider& collider) {
  // Takes shared ownership of the collider and its game object, so a stored contact can still be
  // delivered after a hook has removed either from the scene. Both must already be owned by a
  // shared_ptr.
  return {std::static_pointer_cast<Collider>(collider.shared_from_this()),
          std::static_pointer_cast<GameObject>(collider.GetGameObject().shared_from_this())};
}

const char* HookName(ContactKind kind) {
  switch (kind) {
    case ContactKind::TriggerEnter:
      return "OnTriggerEnter";
    case ContactKind::TriggerExit:
      return "OnTriggerExit";
    case ContactKind::CollisionEnter:
      return "OnCollisionEnter";
    case ContactKind::CollisionExit:
      return "OnCollisionExit";
  }
  return "?";
}

// The body a collider reports for, found through the hierarchy (it may have left the simulation already).
Rigidbody* BodyInParents(const Collider& collider) {
  for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
    auto* body = t->GetGameObject().GetComponent<Rigidbody>();
    // A disabled body is passed over and the walk goes on upward, starting from the collider's own
    // object. Unlike AttachedBody, this asks neither for an active object nor for a record in the
    // simulation.
    if (body != nullptr && body->Enabled()) return body;
  }
  return nullptr;
}

}  // namespace

// Every list here is flat and sorted by pair key, so that what began and what
// ended come out in key order (then swept meetings first, in the order the
// sweeps met them), and a step where nothing began or ended allocates nothing.
void PhysicsWorld::UpdateContacts() {
  Impl& impl = *m_impl;
  auto byKey = [](const auto& x, const auto& y) { return x.key < y.key; };

  // Kinematic colliders swept from where the last step left them.
  impl.swept.clear();
  for (auto& [id, record] : impl.colliders) {
    if (!record->queryObject) continue;
    const btTransform now = record->queryObject->getWorldTransform();
    const bool sweep = record->hasStepPose && record->body != nullptr && record->body->rigidbody->IsKinematic() &&
                       record->geometry.IsConvex() && !SamePlace(record->stepPose, now);
    if (sweep) {
      SweepHits hits(*record, m_matrix, impl.sweepHits);
      impl.queryWorld->convexSweepTest(static_cast<const btConvexShape*>(record->shape.get()), record->stepPose, now,
                                       hits, 0.0F);
      for (const auto& [other, fraction] : impl.sweepHits)
        impl.swept.push_back({PairKey{std::min(id, other), std::max(id, other), true}, fraction});
    }
    record->stepPose = now;
    record->hasStepPose = true;
  }
  // In place (a stable sort takes a buffer every step): a pair's entries only give their smallest fraction.
  std::ranges::sort(impl.swept, byKey);
  // One entry a pair, with the first fraction any sweep met it at.
  auto sweptEnd = impl.swept.begin();
  for (auto it = impl.swept.begin(); it != impl.swept.end(); ++it) {
    if (sweptEnd != impl.swept.begin() && (sweptEnd - 1)->key == it->key) {
      (sweptEnd - 1)->fraction = std::min((sweptEnd - 1)->fraction, it->fraction);
      continue;
    }
    *sweptEnd++ = *it;
  }
  impl.swept.erase(sweptEnd, impl.swept.end());
  auto findSwept = [&](const PairKey& key) -> const SweptPair* {
    auto it = std::ranges::lower_bound(impl.swept, key, {}, &SweptPair::key);
    return it != impl.swept.end() && it->key == key ? &*it : nullptr;
  };

  // Pairs touching now, in the dispatcher's order; a pair may have several manifolds (compound shapes).
  // Every query object's box is brought up to date where it is placed, so only the pairs and
  // the narrow phase are left to do.
  impl.queryWorld->computeOverlappingPairs();
  impl.queryDispatcher->dispatchAllCollisionPairs(impl.queryWorld->getPairCache(), impl.queryWorld->getDispatchInfo(),
                                                  impl.queryDispatcher.get());
  for (auto& [id, record] : impl.colliders) record->placed = false;
  impl.foundRaw.clear();
  impl.pointsRaw.clear();
  auto addManifold = [&](const btPersistentManifold& manifold, ColliderRecord* r0, ColliderRecord* r1) {
    // Layers and bodies may have changed since Bullet took the pair.
    if (r0->body == nullptr && r1->body == nullptr) return;
    if (r0->body != nullptr && r0->body == r1->body) return;
    if (!m_matrix.Collides(LayerOfRecord(*r0), LayerOfRecord(*r1))) return;
    const bool trigger = r0->trigger || r1->trigger;
    const float threshold = trigger ? 0.0F : ContactOffset;
    const bool swap = r1->id < r0->id;
    ColliderRecord* a = swap ? r1 : r0;
    ColliderRecord* b = swap ? r0 : r1;
    FoundContact* entry = nullptr;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > threshold) continue;
      if (entry == nullptr) {
        entry = &impl.foundRaw.emplace_back();
        entry->key = PairKey{a->id, b->id, trigger};
        entry->a = a;
        entry->b = b;
        entry->firstPoint = static_cast<std::uint32_t>(impl.pointsRaw.size());
      }
      if (trigger) break;
      // Bullet's normal points from body 1 to body 0; ours from b to a.
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      ContactPoint& contact = impl.pointsRaw.emplace_back();
      contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5F);
      contact.normal = swap ? -normal : normal;
      contact.separation = point.getDistance();
      contact.thisCollider = a->collider;
      contact.otherCollider = b->collider;
      ++entry->pointCount;
    }
  };
  btDispatcher* dispatcher = impl.queryWorld->getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    addManifold(*manifold, Impl::RecordOf(manifold->getBody0()), Impl::RecordOf(manifold->getBody1()));
  }
  // The pairs the dynamics world found when the step ended (the query world left them out).
  btDispatcher* dynamics = impl.dispatcher.get();
  for (int i = 0; i < dynamics->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dynamics->getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    ColliderRecord* r0 = impl.SettledCollider(manifold->getBody0());
    ColliderRecord* r1 = impl.SettledCollider(manifold->getBody1());
    if (r0 == nullptr || r1 == nullptr || !impl.FoundByDynamics(*r0, *r1)) continue;
    addManifold(*manifold, r0, r1);
  }
  // Sorted by pair, the manifolds of one pair made one entry with their points in the dispatcher's order
  // (their first points rise in that order, so sorting in place by pair, then first point, keeps it).
  std::ranges::sort(impl.foundRaw, [](const FoundContact& x, const FoundContact& y) {
    return x.key < y.key || (x.key == y.key && x.firstPoint < y.firstPoint);
  });
  impl.found.clear();
  impl.points.clear();
  for (const FoundContact& raw : impl.foundRaw) {
    if (impl.found.empty() || !(impl.found.back().key == raw.key)) {
      FoundContact& entry = impl.found.emplace_back(raw);
      entry.firstPoint = static_cast<std::uint32_t>(impl.points.size());
      entry.pointCount = 0;
    }
    FoundContact& entry = impl.found.back();
    impl.points.insert(impl.points.end(), impl.pointsRaw.begin() + raw.firstPoint,
                       impl.pointsRaw.begin() + raw.firstPoint + raw.pointCount);
    entry.pointCount += raw.pointCount;
  }

  // What began and what ended: the found pairs and the last step's, walked side by side in key order.
  struct Began {
    PairKey key;
    bool sweptMeeting = false;
    float fraction = 0.0F;
    bool passedThrough = false;
    const FoundContact* contact = nullptr;  // null for a sweep that passed through
    ContactState state;
  };
  std::vector<Began> began;
  std::vector<std::pair<PairKey, ContactState>> ended;
  impl.nextContacts.clear();
  auto old = impl.contacts.begin();
  for (const FoundContact& contact : impl.found) {
    for (; old != impl.contacts.end() && old->first < contact.key; ++old) ended.push_back(std::move(*old));
    if (old != impl.contacts.end() && old->first == contact.key) {
      impl.nextContacts.push_back(std::move(*old));
      ++old;
      continue;
    }
    ContactState state{SideOf(*contact.a->collider), SideOf(*contact.b->collider)};
    impl.nextContacts.emplace_back(contact.key, state);
    const SweptPair* s = findSwept(contact.key);
    began.push_back({contact.key, s != nullptr, s != nullptr ? s->fraction : 0.0F, false, &contact, std::move(state)});
  }
  for (; old != impl.contacts.end(); ++old) ended.push_back(std::move(*old));
  std::swap(impl.contacts, impl.nextContacts);
  auto contactOf = [&](const PairKey& key) {
    auto it = std::ranges::lower_bound(impl.contacts, key, {}, &std::pair<PairKey, ContactState>::first);
    return it != impl.contacts.end() && it->first == key;
  };
  auto endedOf = [&](const PairKey& key) {
    auto it = std::ranges::lower_bound(ended, key, {}, &std::pair<PairKey, ContactState>::first);
    return it != ended.end() && it->first == key;
  };
  for (const SweptPair& s : impl.swept) {
    // Met on the way and touching now, or touching since an earlier step: not a passing meeting.
    if (contactOf(s.key) || endedOf(s.key)) continue;
    ColliderRecord* a = impl.FindCollider(s.key.a);
    ColliderRecord* b = impl.FindCollider(s.key.b);
    if (a == nullptr || b == nullptr) continue;
    began.push_back({s.key, true, s.fraction, true, nullptr, ContactState{SideOf(*a->collider), SideOf(*b->collider)}});
  }
  if (began.empty() && ended.empty()) return;
  std::stable_sort(began.begin(), began.end(), [](const Began& x, const Began& y) {
    if (x.sweptMeeting != y.sweptMeeting) return x.sweptMeeting;
    return x.sweptMeeting && x.fraction < y.fraction;
  });

  // Tell both sides. Hooks may change the scene: everything needed is held here.
  std::vector<std::vector<ContactPoint>> enterPoints;
  enterPoints.reserve(began.size());
  for (const Began& b : began) {
    if (b.contact == nullptr) {
      enterPoints.emplace_back();
      continue;
    }
    const auto first = impl.points.begin() + b.contact->firstPoint;
    enterPoints.emplace_back(first, first + b.contact->pointCount);
  }
  for (size_t i = 0; i < began.size(); ++i) {
    const bool trigger = began[i].key.trigger;
    Deliver(trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, began[i].state, &enterPoints[i]);
    if (began[i].passedThrough)
      Deliver(trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, began[i].state, nullptr);
  }
  for (const auto& [key, state] : ended)
    Deliver(key.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, state, nullptr);
}

// Side a hears first, then side b. The collision data of both sides is built before either hook
// runs, so what a's hook does to a velocity cannot alter what b is told.
void PhysicsWorld::Deliver(ContactKind kind, const ContactState& state, const std::vector<ContactPoint>* points) {
  Collider& a = *state.a.collider;
  Collider& b = *state.b.collider;
  if (kind == ContactKind::TriggerEnter || kind == ContactKind::TriggerExit) {
    DeliverToSide(kind, a, b, nullptr);
    DeliverToSide(kind, b, a, nullptr);
    return;
  }
  std::vector<ContactPoint> toA;
  std::vector<ContactPoint> toB;
  Vector3 velocityA(0.0F);
  Vector3 velocityB(0.0F);
  if (kind == ContactKind::CollisionEnter) {
    if (points != nullptr) toA = *points;
    // Side b gets a mirrored copy: normal reversed and the two colliders swapped, so thisCollider
    // is the receiver's own on both sides. An exit carries no points and a zero velocity.
    for (ContactPoint p : toA) {
      p.normal = -p.normal;
      std::swap(p.thisCollider, p.otherCollider);
      toB.push_back(p);
    }
    auto velocityOf = [this](const Collider& collider) {
      Rigidbody* body = BodyInParents(collider);
      if (body == nullptr) return Vector3(0.0F);
      const BodyRecord* record = m_impl ? m_impl->FindBody(body->PhysicsId()) : nullptr;
      // After the step the solver has already changed the velocities, so the value saved before it
      // is used to describe the impact. A collider without a body counts as standing still.
      return record != nullptr ? record->velocityBeforeStep : body->Velocity();
    };
    velocityA = velocityOf(a);
    velocityB = velocityOf(b);
  }
  // Each side gets the other's velocity minus its own. If a moves at 5 along x into a resting b, a
  // is told -5 and b is told +5.
  const Collision forA(a, b, std::move(toA), velocityB - velocityA);
  const Collision forB(b, a, std::move(toB), velocityA - velocityB);
  DeliverToSide(kind, a, b, &forA);
  DeliverToSide(kind, b, a, &forB);
}

void PhysicsWorld::DeliverToSide(ContactKind kind, Collider& self, Collider& other, const Collision* collision) {
  // The collider's object, then its body's (if another); nothing here takes memory from the heap in a steady
  // frame: the behaviours' snapshot is a spare list and the hook's call fits in the std::function itself.
  std::array<GameObject*, 2> targets{&self.GetGameObject(), nullptr};
  if (Rigidbody* body = BodyInParents(self); body != nullptr && &body->GetGameObject() != targets.front())
    targets[1] = &body->GetGameObject();
  const char* hook = HookName(kind);
  for (GameObject* target : targets) {
    if (target == nullptr) continue;
    if (target->IsDestroyed() || target->IsDestroyPending() || !target->ActiveInHierarchy()) continue;
    // Disabled behaviours hear contacts too, so that one can switch itself on in response.
    ScratchList<Ref<Behaviour>> behaviours;
    for (const auto& component : target->Components())
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
          behaviour != nullptr && !behaviour->IsDestroyPending())
        behaviours->emplace_back(behaviour);
    for (const auto& ref : *behaviours) {
      Behaviour* behaviour = ref.Get();
      if (behaviour == nullptr || behaviour->IsDestroyPending()) continue;
      const struct {
        ContactKind kind;
        Behaviour* behaviour;
        Collider* other;
        const Collision* collision;
      } hear{kind, behaviour, &other, collision};
      m_world.Guard(*behaviour, hook, [&hear] {
        switch (hear.kind) {
          case ContactKind::TriggerEnter:
            hear.behaviour->OnTriggerEnter(*hear.other);
            break;
          case ContactKind::TriggerExit:
            hear.behaviour->OnTriggerExit(*hear.other);
            break;
          case ContactKind::CollisionEnter:
            hear.behaviour->OnCollisionEnter(*hear.collision);
            break;
          case ContactKind::CollisionExit:
            hear.behaviour->OnCollisionExit(*hear.collision);
            break;
        }
      });
    }
    if (!m_impl) return;
    const bool listened = std::any_of(m_impl->listeners.begin(), m_impl->listeners.end(),
                                      [&](const auto& listener) { return listener.objectId == target->InstanceId(); });
    if (!listened) continue;
    std::vector<PhysicsWorld::ContactListener> calls;
    for (const auto& listener : m_impl->listeners)
      if (listener.objectId == target->InstanceId()) calls.push_back(listener.call);
    const ContactEvent event{kind, &self, &other, collision};
    for (const auto& call : calls) {
      try {
        call(event);
      } catch (const std::exception& e) {
        Log::Error("{} listener of '{}' failed: {}", hook, target->GetTransform().Path(), e.what());
      }
    }
  }
}

int PhysicsWorld::AddContactListener(GameObject& object, ContactListener listener) {
  if (!m_impl) return 0;
  const int id = m_impl->nextListenerId++;
  // Tied to the object's instance id and not to a pointer, so the entry never refers to freed
  // memory. The returned id is what RemoveContactListener takes; 0 means nothing was registered.
  m_impl->listeners.push_back({id, object.InstanceId(), std::move(listener)});
  return id;
}

void PhysicsWorld::RemoveContactListener(int id) {
  if (!m_impl) return;
  std::erase_if(m_impl->listeners, [id](const auto& l) { return l.id == id; });
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
  if (!m_impl) return;
  const auto objectId = object.InstanceId();
  std::erase_if(m_impl->listeners, [objectId](const auto& l) { return l.objectId == objectId; });
}

}  // namespace Velmora::Engine
