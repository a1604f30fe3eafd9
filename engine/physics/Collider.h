// The base of every collider: the trigger flag, the enabled flag (a disabled
// collider is out of the simulation and of every query), the body it is
// attached to, and the geometric queries that need no simulation (bounds,
// closest point). Bullet objects are made by the physics world when the
// collider is first needed after it is enabled, never when it is built.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Velmora::Engine {

class PhysicsWorld;
class Rigidbody;

// The shape of a collider in world space: dimensions already scaled by the
// object's scale, placed at `position` with `rotation` (the centre included).
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };
  Kind kind = Kind::Box;
  Vector3 position{0.0F, 0.0F, 0.0F};
  Quaternion rotation = QuaternionIdentity();
  Vector3 halfExtents{0.5F, 0.5F, 0.5F};  // box
  float radius = 0.5F;                    // sphere, capsule
  float height = 2.0F;                    // capsule, end to end
  int direction = 1;                      // capsule axis: 0 x, 1 y, 2 z
  std::vector<Vector3> vertices;          // meshes, in the collider's frame (scaled)
  std::vector<int> triangles;             // meshes, three indices per triangle

  bool IsConvex() const { return kind != Kind::Mesh; }
  // Same shape and size (the pose left out).
  bool SameShape(const ColliderGeometry& other) const;
};

// The point of `geometry` nearest to `position`: the position itself when it
// is inside a solid shape, the nearest point of a triangle for hollow meshes.
Vector3 ClosestPointOn(const ColliderGeometry& geometry, const Vector3& position);
// The world box around `geometry`.
Bounds BoundsOf(const ColliderGeometry& geometry);

class Collider : public Behaviour {
 public:
  bool IsTrigger() const { return isTrigger; }
  // Switches between trigger and solid, also while the game runs.
  void SetIsTrigger(bool trigger);

  // The enabled body on this object or the nearest ancestor, or null.
  Rigidbody* AttachedRigidbody() const;

  // World-space shape and box around it.
  ColliderGeometry WorldGeometry() const;
  Bounds GetBounds() const;
  // The point of the collider nearest to `position` (the position itself when it is inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  Vector3 ClosestPointOnBounds(const Vector3& position) const { return GetBounds().ClosestPoint(position); }
  // A ray cast against this collider alone; nothing while the collider is disabled.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

  // A number that stays the same for the collider's life (orders contacts repeatably).
  std::uint64_t PhysicsId() const { return m_physicsId; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<Collider>& f);

 protected:
  Collider();
  // The shape in the collider's own frame, unscaled.
  virtual ColliderGeometry LocalGeometry() const = 0;
  // Tells the physics world that the shape changed.
  void ShapeChanged();

  bool isTrigger = false;

 private:
  friend class PhysicsWorld;
  // The world shape; on a body a hollow mesh is taken as its hull.
  ColliderGeometry BuildWorldGeometry(bool onBody) const;
  std::uint64_t m_physicsId = 0;
  PhysicsWorld* m_physics = nullptr;
};

}  // namespace Velmora::Engine
