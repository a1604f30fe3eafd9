/*
 * Finds the directions in which a released projectile would meet nothing. FindOpenRays copies the
 * shapes of the colliders that count into a probe world, casts one ray along each direction from
 * HalfSpace and counts those without a hit, and Describe words the result for a report. The copies
 * carry no tags, so it makes no difference here whether a ray meets a target or a plain wall.
 */
#include "game/minigames/projectile/ProjectileEnclosure.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace Velmora::Game {

namespace {

using namespace Engine;

// The walk starts at `t` itself, so a collider on the root object counts as under it too.
bool IsUnder(const Transform& t, const Transform& root) {
  for (const Transform* p = &t; p != nullptr; p = p->Parent())
    if (p == &root) return true;
  return false;
}

void CopyShape(World& probe, const Collider& source) {
  const ColliderGeometry g = source.WorldGeometry();
  GameObject* copy = probe.CreateGameObject(source.GetTransform().Path());
  copy->GetTransform().SetPositionAndRotation(g.position, g.rotation);
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      // The geometry holds half sizes and SetSize takes full ones: half extents of (1, 2, 0.5)
      // make a box of (2, 4, 1).
      copy->AddComponent<BoxCollider>()->SetSize(g.halfExtents * 2.0F);
      break;
    case ColliderGeometry::Kind::Sphere:
      copy->AddComponent<SphereCollider>()->SetRadius(g.radius);
      break;
    case ColliderGeometry::Kind::Capsule: {
      auto* capsule = copy->AddComponent<CapsuleCollider>();
      capsule->SetRadius(g.radius);
      capsule->SetHeight(g.height);
      capsule->SetDirection(g.direction);
      break;
    }
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh: {
      const Bounds box = BoundsOf(g);
      // The bounds are already aligned with the world axes, so the source's rotation set above has
      // to be undone, or the box would be turned away from the space it stands for.
      copy->GetTransform().SetPositionAndRotation(box.center, QuaternionIdentity());
      copy->AddComponent<BoxCollider>()->SetSize(box.Size());
      break;
    }
  }
}

std::vector<Vector3> HalfSpace(const Transform& frame) {
  std::vector<Vector3> directions;
  for (int ring = 0; ring <= 12; ++ring) {
    const float polar = static_cast<float>(ring) * 7.5F * Deg2Rad;
    // On ring 0 every azimuth gives the same straight-ahead ray, so one is enough. The other 12
    // rings, up to 12 * 7.5 = 90 degrees, take 24 rays 15 degrees apart, which makes 289 in all.
    const int around = ring == 0 ? 1 : 24;
    for (int i = 0; i < around; ++i) {
      const float azimuth = static_cast<float>(i) * (360.0F / static_cast<float>(around)) * Deg2Rad;
      const Vector3 local(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
      directions.push_back(frame.Rotation() * local);
    }
  }
  return directions;
}

}  // namespace

std::string OpenRays::Describe(const std::string& projectile) const {
  if (count == 0) return "none";
  return fmt::format(
      "{} rays from the release point meet nothing (one along ({:.3f}, {:.3f}, {:.3f})): the {} could fly for ever",
      count, first.x, first.y, first.z, projectile);
}

OpenRays FindOpenRays(const World& world, const Transform& release, float length) {
  World probe;
  for (const Collider* collider : world.FindObjectsOfType<Collider>(true)) {
    if (!collider->Enabled() || IsUnder(collider->GetTransform(), release)) continue;
    if (!collider->GetGameObject().ActiveInHierarchy()) continue;
    CopyShape(probe, *collider);
  }
  PhysicsWorld& physics = probe.GetSystem<PhysicsWorld>();
  OpenRays open;
  for (const Vector3& direction : HalfSpace(release)) {
    const auto hits =
        physics.RaycastAll(Ray(release.Position(), direction), length, ~0U, QueryTriggerInteraction::Collide, true);
    if (!hits.empty()) continue;
    // This has to come before the count goes up, as a count of 0 is what marks the first open ray.
    if (open.count == 0) open.first = direction;
    ++open.count;
  }
  return open;
}

}  // namespace Velmora::Game
