// Contacts of a step: sweeps of kinematic colliders, the pairs touching when
// the step ended, what began and what ended, and the delivery of each to
// both sides.
#include <algorithm>

#include "engine/core/Log.h"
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
  SweepHits(const ColliderRecord& self, const LayerCollisionMatrix& matrix) : m_self(self), m_matrix(matrix) {}
  // Bullet asks this before the exact sweep test. The swept collider sits in the query world
  // itself, so it has to be ruled out first, followed by the other colliders of its own body.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (other == &m_self) return false;
    if (other->body != nullptr && other->body == m_self.body) return false;
    // Two solid colliders are left to the discrete pass. Since one side is a trigger in every
    // accepted meeting, UpdateContacts can file swept pairs with the trigger flag set to true.
    if (!m_self.trigger && !other->trigger) return false;
    return m_matrix.Collides(LayerOfRecord(m_self), LayerOfRecord(*other));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
    const auto* other = PhysicsWorld::Impl::RecordOf(result.m_hitCollisionObject);
    // One collider may report several hits in a sweep, for instance from different triangles of a
    // mesh. The smallest fraction is kept, so the entry tells when the two first met.
    auto [it, inserted] = hits.emplace(other->id, result.m_hitFraction);
    if (!inserted) it->second = std::min(it->second, result.m_hitFraction);
    // Leave the closest fraction alone: everything on the way counts.
    return m_closestHitFraction;
  }
  // Keyed by collider id; the value runs from 0 at the start pose to 1 at the end pose.
  std::map<std::uint64_t, float> hits;

 private:
  const ColliderRecord& m_self;
  const LayerCollisionMatrix& m_matrix;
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

// Simulate calls this last, once bodies are written back and the query world is synced. It gathers
// swept and touching pairs, compares them with the pairs stored by the previous step, replaces
// that store and only then runs hooks.
void PhysicsWorld::UpdateContacts() {
  Impl& impl = *m_impl;

  // Kinematic colliders swept from where the last step left them.
  std::map<PairKey, float> swept;
  for (auto& [id, record] : impl.colliders) {
    if (!record->queryObject) continue;
    const btTransform now = record->queryObject->getWorldTransform();
    // A sweep needs a pose from an earlier step, a kinematic body that really moved, and convex
    // geometry, because the shape is cast to btConvexShape below. Other colliders are judged by
    // where they stand at the end of the step.
    const bool sweep = record->hasStepPose && record->body != nullptr && record->body->rigidbody->IsKinematic() &&
                       record->geometry.IsConvex() && !SamePlace(record->stepPose, now);
    if (sweep) {
      SweepHits hits(*record, m_matrix);
      impl.queryWorld->convexSweepTest(static_cast<const btConvexShape*>(record->shape.get()), record->stepPose, now,
                                       hits, 0.0F);
      for (const auto& [other, fraction] : hits.hits) {
        // The smaller id goes first, so both directions of a meeting share one key: collider 7
        // sweeping through collider 3 gives {3, 7, true}, and so does 3 sweeping through 7.
        const PairKey key{std::min(id, other), std::max(id, other), true};
        auto [it, inserted] = swept.emplace(key, fraction);
        // Happens when both colliders were swept and met each other; the earlier of the two
        // fractions decides the order of delivery.
        if (!inserted) it->second = std::min(it->second, fraction);
      }
    }
    // Stored for every filed collider, swept or not, so one that becomes kinematic later already
    // has a starting pose. A collider seen for the first time is not swept, as it has no path yet.
    record->stepPose = now;
    record->hasStepPose = true;
  }

  // Pairs touching now.
  impl.queryWorld->performDiscreteCollisionDetection();
  // Filled only when a point is close enough, so a manifold whose points all lie beyond the
  // threshold leaves no entry. Several manifolds of one pair add to the same entry.
  std::map<PairKey, FoundContact> found;
  btDispatcher* dispatcher = impl.queryWorld->getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    ColliderRecord* r0 = Impl::RecordOf(manifold->getBody0());
    ColliderRecord* r1 = Impl::RecordOf(manifold->getBody1());
    // Layers and bodies may have changed since Bullet took the pair.
    if (r0->body == nullptr && r1->body == nullptr) continue;
    if (r0->body != nullptr && r0->body == r1->body) continue;
    if (!m_matrix.Collides(LayerOfRecord(*r0), LayerOfRecord(*r1))) continue;
    const bool trigger = r0->trigger || r1->trigger;
    // Triggers need a real touch, a distance of zero or less, while solid pairs already count as
    // touching across a gap of up to ContactOffset.
    const float threshold = trigger ? 0.0F : ContactOffset;
    // Side a must be the smaller id, as in the swept keys, or one pair could appear under two keys
    // and seem to end and begin again.
    const bool swap = r1->id < r0->id;
    ColliderRecord* a = swap ? r1 : r0;
    ColliderRecord* b = swap ? r0 : r1;
    FoundContact* entry = nullptr;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > threshold) continue;
      if (entry == nullptr) {
        entry = &found[PairKey{a->id, b->id, trigger}];
        entry->a = a;
        entry->b = b;
      }
      // One point proves the overlap, and trigger hooks receive no points.
      if (trigger) break;
      // Bullet's normal points from body 1 to body 0; ours from b to a.
      const Vector3 normal = FromBullet(point.m_normalWorldOnB);
      ContactPoint contact;
      // The point halfway between the two surfaces. The separation below turns negative when they
      // overlap.
      contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5F);
      contact.normal = swap ? -normal : normal;
      contact.separation = point.getDistance();
      contact.thisCollider = a->collider;
      contact.otherCollider = b->collider;
      entry->points.push_back(contact);
    }
  }

  // What began and what ended. Swept meetings come first, in the order the sweep met them.
  struct Began {
    PairKey key;
    bool sweptMeeting = false;
    float fraction = 0.0F;
    // Met during the sweep but no longer touching at the end of the step; such a pair gets its
    // Enter and its Exit in the same step.
    bool passedThrough = false;
  };
  std::vector<Began> began;
  std::map<PairKey, ContactState> next;
  std::map<PairKey, ContactState> passing;
  for (auto& [key, contact] : found) {
    // A pair known from the last step keeps its stored sides and is not announced again. The
    // trigger flag is part of the key, so a collider switched between solid and trigger ends the
    // old contact and begins a new one.
    auto old = impl.contacts.find(key);
    if (old != impl.contacts.end()) {
      next.emplace(key, old->second);
      continue;
    }
    next.emplace(key, ContactState{SideOf(*contact.a->collider), SideOf(*contact.b->collider)});
    auto s = swept.find(key);
    began.push_back({key, s != swept.end(), s != swept.end() ? s->second : 0.0F, false});
  }
  for (const auto& [key, fraction] : swept) {
    // A pair still touching was handled above. One that was in contact before the step and has now
    // parted is left to the ended list, which gives it a single Exit and no second Enter.
    if (found.contains(key) || impl.contacts.contains(key)) continue;
    ColliderRecord* a = impl.FindCollider(key.a);
    ColliderRecord* b = impl.FindCollider(key.b);
    if (a == nullptr || b == nullptr) continue;
    passing.emplace(key, ContactState{SideOf(*a->collider), SideOf(*b->collider)});
    began.push_back({key, true, fraction, true});
  }
  // Swept meetings are ordered by fraction and the rest keep their order. Entries of swept 0.7,
  // unswept, swept 0.2 come out as swept 0.2, swept 0.7, unswept.
  std::stable_sort(began.begin(), began.end(), [](const Began& x, const Began& y) {
    if (x.sweptMeeting != y.sweptMeeting) return x.sweptMeeting;
    return x.sweptMeeting && x.fraction < y.fraction;
  });
  std::vector<ContactState> ended;
  std::vector<bool> endedTrigger;
  for (auto& [key, state] : impl.contacts) {
    if (next.contains(key)) continue;
    ended.push_back(state);
    endedTrigger.push_back(key.trigger);
  }
  // Replaced before the first hook runs, so the store already describes this step. Pairs that only
  // passed through are not in it, so the next step can announce them afresh.
  impl.contacts = next;

  // Tell both sides. Hooks may change the scene: everything needed is held here.
  std::vector<std::pair<ContactState, std::vector<ContactPoint>>> enters;
  for (const Began& b : began) {
    const bool passed = b.passedThrough;
    // Both lookups find their key, because each entry of began was added together with one in next
    // or passing. The enters list stays index for index in line with began.
    ContactState state = passed ? passing.at(b.key) : next.at(b.key);
    auto f = found.find(b.key);
    enters.emplace_back(std::move(state), f != found.end() ? f->second.points : std::vector<ContactPoint>{});
  }
  for (size_t i = 0; i < began.size(); ++i) {
    const bool trigger = began[i].key.trigger;
    Deliver(trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, enters[i].first, &enters[i].second);
    if (began[i].passedThrough)
      Deliver(trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, enters[i].first, nullptr);
  }
  for (size_t i = 0; i < ended.size(); ++i)
    Deliver(endedTrigger[i] ? ContactKind::TriggerExit : ContactKind::CollisionExit, ended[i], nullptr);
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
  // The collider's own object hears first, then the object of its body if that is a different one.
  // When both are the same object it is listed once, so hooks do not run twice.
  std::vector<GameObject*> targets{&self.GetGameObject()};
  if (Rigidbody* body = BodyInParents(self); body != nullptr && &body->GetGameObject() != targets.front())
    targets.push_back(&body->GetGameObject());
  const char* hook = HookName(kind);
  for (GameObject* target : targets) {
    // Tested for each target just before its turn, because hooks of the previous target may have
    // destroyed or deactivated this one.
    if (target->IsDestroyed() || target->IsDestroyPending() || !target->ActiveInHierarchy()) continue;
    // Disabled behaviours hear contacts too, so that one can switch itself on in response.
    std::vector<Ref<Behaviour>> behaviours;
    // The behaviours are gathered before any hook runs, since a hook may add or remove components
    // and upset a walk over the live list. Each reference is tested again right before its call.
    for (const auto& component : target->Components())
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
          behaviour != nullptr && !behaviour->IsDestroyPending())
        behaviours.emplace_back(behaviour);
    for (const auto& ref : behaviours) {
      Behaviour* behaviour = ref.Get();
      if (behaviour == nullptr || behaviour->IsDestroyPending()) continue;
      m_world.Guard(*behaviour, hook, [&] {
        switch (kind) {
          case ContactKind::TriggerEnter:
            behaviour->OnTriggerEnter(other);
            break;
          case ContactKind::TriggerExit:
            behaviour->OnTriggerExit(other);
            break;
          case ContactKind::CollisionEnter:
            behaviour->OnCollisionEnter(*collision);
            break;
          case ContactKind::CollisionExit:
            behaviour->OnCollisionExit(*collision);
            break;
        }
      });
    }
    // A hook may have shut the physics system down, and the listeners went with it.
    if (!m_impl) return;
    std::vector<PhysicsWorld::ContactListener> calls;
    // The matching calls are copied, so a listener may add or remove listeners while it runs. One
    // removed during this loop is still called for the current event.
    for (const auto& listener : m_impl->listeners)
      if (listener.objectId == target->InstanceId()) calls.push_back(listener.call);
    const ContactEvent event{kind, &self, &other, collision};
    for (const auto& call : calls) {
      // A std::exception from one listener is logged and the remaining ones are still called.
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
