// Every conversion between Bullet's types and the engine's sits here: vectors,
// quaternions, poses, and the Bullet shape made from a collider's geometry.
// Bullet's headers are third-party and included as system headers.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine::BulletConversions {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 PositionOf(const btTransform& t) { return FromBullet(t.getOrigin()); }
inline Quaternion RotationOf(const btTransform& t) { return glm::normalize(FromBullet(t.getRotation())); }

// A triangle mesh shape that owns its triangles.
struct OwnedMesh {
  std::unique_ptr<btTriangleMesh> mesh;
};
class OwnedMeshShape final : private OwnedMesh, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
      : OwnedMesh{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

// The Bullet shape of a geometry, centred on the geometry's pose. A mesh
// without a single whole triangle becomes a tiny sphere so that the
// collider still exists (it touches next to nothing).
inline std::shared_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
  constexpr float kMinimum = 1e-4F;
  switch (g.kind) {
    case ColliderGeometry::Kind::Box: {
      const Vector3 h = glm::max(g.halfExtents, Vector3(kMinimum));
      auto shape = std::make_shared<btBoxShape>(ToBullet(h));
      // The margin sits inside a box; keep it below the smallest half extent.
      shape->setMargin(std::min({0.04F, h.x, h.y, h.z}));
      return shape;
    }
    case ColliderGeometry::Kind::Sphere:
      return std::make_shared<btSphereShape>(std::max(g.radius, kMinimum));
    case ColliderGeometry::Kind::Capsule: {
      const float radius = std::max(g.radius, kMinimum);
      const float cylinder = std::max(g.height - 2.0F * radius, 0.0F);
      if (g.direction == 0) return std::make_shared<btCapsuleShapeX>(radius, cylinder);
      if (g.direction == 2) return std::make_shared<btCapsuleShapeZ>(radius, cylinder);
      return std::make_shared<btCapsuleShape>(radius, cylinder);
    }
    case ColliderGeometry::Kind::ConvexMesh: {
      auto hull = std::make_shared<btConvexHullShape>();
      for (const Vector3& v : g.vertices) hull->addPoint(ToBullet(v), false);
      if (g.vertices.empty()) hull->addPoint(btVector3(0, 0, 0), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.001F);
      return hull;
    }
    case ColliderGeometry::Kind::Mesh: {
      auto triangles = std::make_unique<btTriangleMesh>();
      const auto count = static_cast<int>(g.vertices.size());
      for (size_t i = 0; i + 2 < g.triangles.size(); i += 3) {
        const int a = g.triangles[i];
        const int b = g.triangles[i + 1];
        const int c = g.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles->addTriangle(ToBullet(g.vertices[static_cast<size_t>(a)]),
                               ToBullet(g.vertices[static_cast<size_t>(b)]),
                               ToBullet(g.vertices[static_cast<size_t>(c)]));
      }
      if (triangles->getNumTriangles() == 0) return std::make_shared<btSphereShape>(kMinimum);
      auto shape = std::make_shared<OwnedMeshShape>(std::move(triangles));
      shape->setMargin(0.0F);
      return shape;
    }
  }
  return std::make_shared<btSphereShape>(kMinimum);
}

}  // namespace Velmora::Engine::BulletConversions
