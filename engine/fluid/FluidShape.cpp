/*
 * Reduces 3D colliders to flat shapes in the fluid's plane and answers distance queries against
 * them. Cut moves a collider into the plane's frame, rejects it if it stays clear of z = 0, and
 * fills just the fields its kind uses. SurfaceAt, Min and Max then read those fields by kind, so
 * kind and fields must agree. Circles and capsules share one distance routine, while boxes are
 * measured along their own axes.
 */
#include "engine/fluid/FluidShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

namespace {

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

FluidShape::Surface CircleSurface(Vector2 centre, float radius, Vector2 point) {
  const Vector2 d = point - centre;
  const float length = glm::length(d);
  FluidShape::Surface surface;
  surface.distance = length - radius;
  // At the very centre no direction exists, so up is chosen instead of dividing by zero.
  surface.normal = length > 1e-9F ? d / length : Vector2(0.0F, 1.0F);
  return surface;
}

}  // namespace

FluidShape::Surface FluidShape::SurfaceAt(Vector2 point) const {
  switch (kind) {
    case Kind::Circle:
      return CircleSurface(centre, radius, point);
    case Kind::Capsule: {
      const Vector2 ab = b - a;
      const float length2 = glm::dot(ab, ab);
      // Clamping keeps the nearest point on the segment, which gives the round ends. A capsule no
      // longer than its caps has a == b, and t = 0 then avoids a division by zero.
      const float t = length2 > 1e-12F ? std::clamp(glm::dot(point - a, ab) / length2, 0.0F, 1.0F) : 0.0F;
      return CircleSurface(a + ab * t, radius, point);
    }
    case Kind::Box:
      break;
  }
  const Vector2 d = point - centre;
  const Vector2 local{glm::dot(d, axisX), glm::dot(d, axisY)};
  // Per axis, how far the point lies beyond the side, negative within it. With half extents 0.5,
  // local (0.8, 0.9) gives q = (0.3, 0.4), so the distance is 0.5 and the normal (0.6, 0.8).
  const Vector2 q = glm::abs(local) - halfExtents;
  Surface surface;
  if (q.x > 0.0F || q.y > 0.0F) {
    const Vector2 outside = glm::max(q, Vector2(0.0F));
    const float length = glm::length(outside);
    surface.distance = length;
    // q lost the sign when local was made absolute; it is restored here so the normal points to
    // the point's own side.
    const Vector2 n{local.x < 0 ? -outside.x : outside.x, local.y < 0 ? -outside.y : outside.y};
    const Vector2 localNormal = length > 1e-9F ? n / length : Vector2(0.0F, 1.0F);
    surface.normal = axisX * localNormal.x + axisY * localNormal.y;
  } else if (q.x > q.y) {
    // Inside: out through the nearest side.
    surface.distance = q.x;
    surface.normal = axisX * (local.x < 0 ? -1.0F : 1.0F);
  } else {
    surface.distance = q.y;
    surface.normal = axisY * (local.y < 0 ? -1.0F : 1.0F);
  }
  return surface;
}

Vector2 FluidShape::Min() const {
  switch (kind) {
    case Kind::Circle:
      return centre - Vector2(radius);
    case Kind::Capsule:
      return glm::min(a, b) - Vector2(radius);
    case Kind::Box:
      break;
  }
  // A turned box reaches further than its half extents: at 45 degrees, halves of 1 and 1 reach
  // about 1.41 each way.
  const Vector2 extent = glm::abs(axisX) * halfExtents.x + glm::abs(axisY) * halfExtents.y;
  return centre - extent;
}

Vector2 FluidShape::Max() const {
  switch (kind) {
    case Kind::Circle:
      return centre + Vector2(radius);
    case Kind::Capsule:
      return glm::max(a, b) + Vector2(radius);
    case Kind::Box:
      break;
  }
  const Vector2 extent = glm::abs(axisX) * halfExtents.x + glm::abs(axisY) * halfExtents.y;
  return centre + extent;
}

std::optional<FluidShape> FluidShape::Cut(const ColliderGeometry& world, const Matrix4& toPlane, bool sensor) {
  FluidShape shape;
  shape.sensor = sensor;
  Vector3 centre = Vector3(toPlane * Vector4(world.position, 1.0F));
  glm::mat3 rotation = glm::mat3(toPlane) * glm::mat3_cast(world.rotation);
  switch (world.kind) {
    case ColliderGeometry::Kind::Sphere: {
      if (std::abs(centre.z) >= world.radius) return std::nullopt;
      shape.kind = Kind::Circle;
      shape.centre = XY(centre);
      // Pythagoras: a sphere of radius 5 whose centre is 3 off the plane cuts a circle of radius
      // 4.
      shape.radius = std::sqrt(world.radius * world.radius - centre.z * centre.z);
      return shape;
    }
    case ColliderGeometry::Kind::Capsule: {
      // The height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5.
      const float half = std::max(0.0F, world.height * 0.5F - world.radius);
      const Vector3 axis = rotation[world.direction] * half;
      const Vector3 a = centre - axis;
      const Vector3 b = centre + axis;
      // The segment's nearest point to the plane decides the cut's radius.
      const float z = std::abs(a.z) < std::abs(b.z) ? a.z : b.z;
      // Ends on opposite sides mean the segment crosses the plane, so the cut has the full radius.
      const float nearest = (a.z > 0.0F) != (b.z > 0.0F) ? 0.0F : z;
      if (std::abs(nearest) >= world.radius) return std::nullopt;
      shape.kind = Kind::Capsule;
      shape.a = XY(a);
      shape.b = XY(b);
      shape.centre = XY(centre);
      shape.radius = std::sqrt(world.radius * world.radius - nearest * nearest);
      return shape;
    }
    case ColliderGeometry::Kind::Box:
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh: {
      // Meshes are taken by their box. The box's extent across the plane decides whether it reaches it.
      Vector3 half = world.halfExtents;
      if (world.kind != ColliderGeometry::Kind::Box) {
        const Bounds bounds = BoundsOf(world);
        half = bounds.extents;
        centre = Vector3(toPlane * Vector4(bounds.center, 1.0F));
        // These bounds lie along the world axes, so the collider's own rotation must not be
        // applied again.
        rotation = glm::mat3(toPlane);
      }
      const float acrossZ =
          std::abs(rotation[0].z) * half.x + std::abs(rotation[1].z) * half.y + std::abs(rotation[2].z) * half.z;
      if (std::abs(centre.z) > acrossZ) return std::nullopt;
      // The two box axes that lie most in the plane span the rectangle.
      int drop = 0;
      for (int i = 1; i < 3; ++i)
        if (std::abs(rotation[i].z) > std::abs(rotation[drop].z)) drop = i;
      const int first = drop == 0 ? 1 : 0;
      const int second = drop == 2 ? 1 : 2;
      Vector2 axisX = XY(rotation[first]);
      Vector2 axisY = XY(rotation[second]);
      if (glm::length(axisX) < 1e-6F || glm::length(axisY) < 1e-6F) return std::nullopt;
      axisX = glm::normalize(axisX);
      // Tilted axes are no longer perpendicular once flattened. SurfaceAt uses dot products with
      // them as coordinates, which needs perpendicular unit axes.
      axisY = glm::normalize(axisY - axisX * glm::dot(axisY, axisX));
      shape.kind = Kind::Box;
      shape.centre = XY(centre);
      shape.axisX = axisX;
      shape.axisY = axisY;
      shape.halfExtents = {half[first], half[second]};
      return shape;
    }
  }
  return std::nullopt;
}

}  // namespace Velmora::Engine
