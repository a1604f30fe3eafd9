// Scene queries against the query world: ray casts, sphere casts, overlaps.
#include <algorithm>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace Velmora::Engine {

using namespace BulletConversions;

// Reads the layer from the game object, not the copy in the record, so a layer change counts in
// the very next query.
bool QueryFilter::Accepts(const ColliderRecord& record) const {
  const int layer = record.collider->GetGameObject().Layer();
  if (skipIgnoreRaycast && layer == Layers::IgnoreRaycast) return false;
  // The range test must come before the shift, as shifting by the mask's width or more is
  // undefined. A mask of 5 (binary 101) takes layers 0 and 2 and turns down layer 1.
  if (layer < 0 || layer >= Layers::Count || ((layerMask >> static_cast<unsigned>(layer)) & 1U) == 0U) return false;
  return hitTriggers || !record.trigger;
}

namespace {

// One hit as Bullet reports it, before Finish sorts and merges. The fraction runs from 0 at the
// start of the cast to 1 at its end, so it needs the cast's length to become a distance: 0.25 of a
// 40 unit cast is 10 units.
struct RawHit {
  ColliderRecord* record = nullptr;
  float fraction = 0.0F;
  Vector3 normal{0.0F, 0.0F, 0.0F};
  // Stays zero for ray casts, whose point Finish works out from the ray; sphere casts store the
  // contact point here.
  Vector3 point{0.0F, 0.0F, 0.0F};
};

// The hit lists below are a thread's spare lists (ScratchList): a steady frame's casts allocate nothing.
class RayHits final : public btCollisionWorld::RayResultCallback {
 public:
  explicit RayHits(const QueryFilter& filter) : m_filter(filter) {}
  // Takes the place of Bullet's group and mask test. RecordOf is dereferenced unchecked, which
  // holds because AddQueryObject gives each query object its record.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return m_filter.Accepts(
        *PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_collisionObject;
    // A normal given in the object's own space is turned by the basis alone, since a direction
    // must not be shifted by the position.
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits->push_back({PhysicsWorld::Impl::RecordOf(object), result.m_hitFraction, FromBullet(normal), {}});
    // Narrows the search inside one mesh only; every other collider is still tested.
    return result.m_hitFraction;
  }
  ScratchList<RawHit> hits;

 private:
  // Held by reference: the filter has to outlive the callback.
  const QueryFilter& m_filter;
};

// A sphere cast's hits. A collider the sphere already overlaps where it starts is no hit (Finish
// drops it too); leaving it out here spares Bullet its penetration solver, the dearest part of a sweep.
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepHits(const QueryFilter& filter, const Vector3& origin, float radius)
      : m_filter(filter), m_origin(origin), m_radius(radius) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderRecord& record =
        *PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!m_filter.Accepts(record)) return false;
    // The same limit as in Finish. With radius 0.5 it is 0.4999, so a collider 0.49995 away is
    // still swept and one 0.3 away is left out.
    return glm::length(ClosestPointOn(record.geometry, m_origin) - m_origin) >= m_radius - 1e-4F;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_hitCollisionObject;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits->push_back({PhysicsWorld::Impl::RecordOf(object), result.m_hitFraction, FromBullet(normal),
                     FromBullet(result.m_hitPointLocal)});
    // Handing back the unchanged limit narrows nothing, so one mesh may report several hits;
    // Finish keeps the nearest.
    return m_closestHitFraction;
  }
  ScratchList<RawHit> hits;

 private:
  const QueryFilter& m_filter;
  Vector3 m_origin;
  float m_radius;
};

// Gathers the colliders that touch a probe object. The map is keyed by id, so a collider with many
// contact points is listed once and results come out in id order, whatever order Bullet finds them
// in.
class OverlapHits final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapHits(const QueryFilter& filter, const btCollisionObject& probe) : m_filter(filter), m_probe(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return m_filter.Accepts(
        *PhysicsWorld::Impl::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // The probe can stand on either side of the pair, so the other object is picked by comparing
    // addresses.
    const btCollisionObject* other =
        a->getCollisionObject() == &m_probe ? b->getCollisionObject() : a->getCollisionObject();
    // Bullet also reports points that are still slightly apart, with a positive distance. Zero or
    // less means touching or overlapping.
    if (point.getDistance() <= 0.0F) {
      const ColliderRecord* record = PhysicsWorld::Impl::RecordOf(other);
      found.emplace(record->id, record->collider);
    }
    return 0.0F;
  }
  std::map<std::uint64_t, Collider*> found;

 private:
  const QueryFilter& m_filter;
  const btCollisionObject& m_probe;
};

// Turns a query's arguments into a filter. The world's setting counts just for UseGlobal;
// otherwise Collide takes triggers and any other value leaves them out. Casts pass true for `cast`
// and so skip the IgnoreRaycast layer, while overlaps still see it.
QueryFilter MakeFilter(std::uint32_t mask, QueryTriggerInteraction triggers, bool globalHitsTriggers, bool cast) {
  QueryFilter filter;
  filter.layerMask = mask;
  filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? globalHitsTriggers
                                                                      : triggers == QueryTriggerInteraction::Collide;
  filter.skipIgnoreRaycast = cast;
  return filter;
}

// How far a cast can usefully reach from `origin`: past every collider there is nothing to hit.
float ReachLimit(btCollisionWorld& world, const Vector3& origin, float maxDistance) {
  btVector3 min;
  btVector3 max;
  world.getBroadphase()->getBroadphaseAabb(min, max);
  // Takes the farther face on each axis, which gives the offset to the farthest corner. For bounds
  // from -10 to 10 on each axis and an origin at zero that is (10, 10, 10), about 17.3 long, so a
  // 1000 unit or infinite cast is cut to about 18.3.
  const Vector3 far = glm::max(glm::abs(FromBullet(min) - origin), glm::abs(FromBullet(max) - origin));
  return std::min(maxDistance, glm::length(far) + 1.0F);
}

// Keeps the nearest hit of each collider, nearest first, in `hits`; casts starting inside a collider ignore it.
void Finish(std::vector<RawHit>& raw, const Ray& ray, float length, float startRadius, bool pointFromRay,
            bool closestOnly, std::vector<RaycastHit>& hits) {
  // The loop below relies on this order: the first hit seen of a collider is its nearest. Ids
  // settle equal fractions, so ties come out in a fixed order.
  std::sort(raw.begin(), raw.end(), [](const RawHit& x, const RawHit& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.record->id < y.record->id;
  });
  ScratchList<std::uint64_t> seen;
  for (const RawHit& h : raw) {
    if (std::find(seen->begin(), seen->end(), h.record->id) != seen->end()) continue;
    // Marked before the inside test, so that later hits of a collider dropped there are dropped
    // too.
    seen->push_back(h.record->id);
    const ColliderGeometry& g = h.record->geometry;
    // A start radius above zero means a sphere cast, which compares against the sphere's size. A
    // ray asks whether its origin is its own closest point, and asks it of convex geometry alone;
    // hits on other geometry are kept.
    const bool startsInside = startRadius > 0.0F
                                  ? glm::length(ClosestPointOn(g, ray.origin) - ray.origin) < startRadius - 1e-4F
                                  : g.IsConvex() && glm::length(ClosestPointOn(g, ray.origin) - ray.origin) < 1e-5F;
    if (startsInside) continue;
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = pointFromRay ? ray.GetPoint(hit.distance) : h.point;
    // Normalizing a zero vector would divide by zero, so a missing normal is passed on as zero.
    hit.normal = glm::length(h.normal) > 0.0F ? glm::normalize(h.normal) : h.normal;
    hit.collider = h.record->collider;
    hits.push_back(hit);
    // Enough because the hits are sorted, and placed after the inside test so that a collider
    // around the origin can't use up the single result.
    if (closestOnly) break;
  }
}

// A NaN length or distance fails these comparisons as well, so it is refused along with zero and
// negative values.
bool UsableRay(const Ray& ray, float maxDistance) { return glm::length(ray.direction) > 0.0F && maxDistance > 0.0F; }

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers, bool closestOnly) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, maxDistance, layerMask, triggers, closestOnly, hits);
  return hits;
}

// Fills the caller's vector, so its storage can be reused from cast to cast. It is cleared before
// any early return: a refused cast leaves it empty, not holding old hits.
void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                              QueryTriggerInteraction triggers, bool closestOnly, std::vector<RaycastHit>& out) {
  out.clear();
  if (!m_impl || !UsableRay(ray, maxDistance)) return;
  // Brings the query world up to transforms moved since the last step, so a cast sees a collider
  // where it is now.
  Sync(false);
  if (m_impl->colliders.empty()) return;
  const float length = ReachLimit(*m_impl->queryWorld, ray.origin, maxDistance);
  const QueryFilter filter = MakeFilter(layerMask, triggers, m_queriesHitTriggers, true);
  RayHits hits(filter);
  m_impl->queryWorld->rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), hits);
  // Start radius 0 selects the ray's inside test, and `true` has the hit points computed along the
  // ray.
  Finish(*hits.hits, ray, length, 0.0F, true, closestOnly, out);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                                    bool closestOnly) {
  std::vector<RaycastHit> hits;
  SphereCastAll(ray, radius, maxDistance, layerMask, triggers, closestOnly, hits);
  return hits;
}

void PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                                 QueryTriggerInteraction triggers, bool closestOnly, std::vector<RaycastHit>& out) {
  out.clear();
  // The radius must be positive also because Finish reads a start radius of 0 as a ray.
  if (!m_impl || !UsableRay(ray, maxDistance) || radius <= 0.0F) return;
  Sync(false);
  if (m_impl->colliders.empty()) return;
  const float length = ReachLimit(*m_impl->queryWorld, ray.origin, maxDistance);
  const QueryFilter filter = MakeFilter(layerMask, triggers, m_queriesHitTriggers, true);
  SweepHits hits(filter, ray.origin, radius);
  const btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
  m_impl->queryWorld->convexSweepTest(&sphere, from, to, hits, 0.0F);
  Finish(*hits.hits, ray, length, radius, false, closestOnly, out);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!m_impl || radius <= 0.0F) return {};
  Sync(false);
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world; contactTest takes it as it is.
  // The shape is declared first so that it outlives the probe.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  const QueryFilter filter = MakeFilter(layerMask, triggers, m_queriesHitTriggers, false);
  OverlapHits hits(filter, probe);
  m_impl->queryWorld->contactTest(&probe, hits);
  std::vector<Collider*> result;
  for (const auto& [id, collider] : hits.found) result.push_back(collider);
  return result;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  if (!m_impl) return {};
  Sync(false);
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Box;
  // Negative extents, as from a mirrored scale, count by size: (-1, 2, 3) gives the same box as
  // (1, 2, 3).
  geometry.halfExtents = glm::abs(halfExtents);
  auto box = MakeShape(geometry);
  btCollisionObject probe;
  probe.setCollisionShape(box.get());
  probe.setWorldTransform(ToBullet(center, rotation));
  const QueryFilter filter = MakeFilter(layerMask, triggers, m_queriesHitTriggers, false);
  OverlapHits hits(filter, probe);
  m_impl->queryWorld->contactTest(&probe, hits);
  std::vector<Collider*> result;
  for (const auto& [id, collider] : hits.found) result.push_back(collider);
  return result;
}

// Tests a single collider, whatever its layer and even if it is a trigger. It gives no hit if the
// collider isn't registered here, or if the ray starts inside its convex shape.
std::optional<RaycastHit> PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance) {
  if (!m_impl || !UsableRay(ray, maxDistance)) return std::nullopt;
  Sync(false);
  ColliderRecord* record = m_impl->FindCollider(collider.PhysicsId());
  if (record == nullptr || !record->queryObject) return std::nullopt;
  const Bounds bounds = BoundsOf(record->geometry);
  // The same reach as ReachLimit, but measured to this collider's bounds instead of the whole
  // world's.
  const Vector3 far = glm::max(glm::abs(bounds.Min() - ray.origin), glm::abs(bounds.Max() - ray.origin));
  const float length = std::min(maxDistance, glm::length(far) + 1.0F);
  // rayTestSingle goes straight to the shape without calling needsCollision, so this filter merely
  // satisfies the constructor.
  const QueryFilter everything;
  RayHits hits(everything);
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(length));
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), record->queryObject.get(),
                                  record->shape.get(), record->queryObject->getWorldTransform(), hits);
  ScratchList<RaycastHit> result;
  Finish(*hits.hits, ray, length, 0.0F, true, true, *result);
  if (result->empty()) return std::nullopt;
  return result->front();
}

}  // namespace Velmora::Engine
