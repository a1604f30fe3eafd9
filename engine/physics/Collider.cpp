/*
 * Turns a collider's local shape into world geometry and answers bounds and closest-point queries
 * from it by plain math. WorldGeometry calls the subclass's LocalGeometry, applies the transform's
 * scale and pose, and passes the result to BoundsOf or ClosestPointOn, which therefore expect
 * dimensions that are already scaled. Ray casts, shape changes and body lookup go through
 * m_physics instead, and each of them handles a null pointer. OnEnable registers the collider with
 * its world's physics and OnDisable takes it out.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Engine {

namespace {

// The slack is 1e-6 for values up to 1 and grows with size beyond that: at 200 it is 0.0002, since
// floats get coarser as they grow.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-6F * std::max({1.0F, std::abs(a), std::abs(b)}); }
bool Near(const Vector3& a, const Vector3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

// Any value other than 0 or 2 gives the y axis.
Vector3 Axis(int direction) {
  if (direction == 0) return Vectors::Right;
  if (direction == 2) return Vectors::Forward;
  return Vectors::Up;
}

// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 ab = b - a;
  const Vector3 ac = c - a;
  const Vector3 ap = p - a;
  const float d1 = glm::dot(ab, ap);
  const float d2 = glm::dot(ac, ap);
  // The tests run corner a, corner b, edge ab, corner c, edge ac, edge bc, then the face. Later
  // tests rely on the earlier regions being ruled out, so keep the order.
  if (d1 <= 0.0F && d2 <= 0.0F) return a;
  const Vector3 bp = p - b;
  const float d3 = glm::dot(ab, bp);
  const float d4 = glm::dot(ac, bp);
  if (d3 >= 0.0F && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // With a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the
  // result lies 4/16 along ab, at (1,0,0).
  if (vc <= 0.0F && d1 >= 0.0F && d3 <= 0.0F) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = glm::dot(ab, cp);
  const float d6 = glm::dot(ac, cp);
  if (d6 >= 0.0F && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0F && d2 >= 0.0F && d6 <= 0.0F) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0F && (d4 - d3) >= 0.0F && (d5 - d6) >= 0.0F) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Here p projects inside the face, and va, vb and vc are the unscaled weights of a, b and c.
  // Dividing by their sum makes them add up to 1.
  const float denominator = 1.0F / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Nearest point of a mesh (in its own frame); for a convex mesh a point inside is its own nearest point.
Vector3 ClosestOnMesh(const ColliderGeometry& g, const Vector3& local, bool solid) {
  const auto count = static_cast<int>(g.vertices.size());
  if (count == 0) return Vector3(0.0F);
  // The mean of the vertices serves as a point known to be within a convex mesh, against which
  // each face is tested below.
  Vector3 centroid(0.0F);
  for (const Vector3& v : g.vertices) centroid += v;
  centroid /= static_cast<float>(count);
  float best = std::numeric_limits<float>::max();
  Vector3 nearest = g.vertices.front();
  bool inside = solid;
  bool anyTriangle = false;
  for (size_t i = 0; i + 2 < g.triangles.size(); i += 3) {
    const int ia = g.triangles[i];
    const int ib = g.triangles[i + 1];
    const int ic = g.triangles[i + 2];
    // Triangles with an index outside the vertex list are skipped, which also keeps the lookups
    // below in range.
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
    anyTriangle = true;
    const Vector3& a = g.vertices[static_cast<size_t>(ia)];
    const Vector3& b = g.vertices[static_cast<size_t>(ib)];
    const Vector3& c = g.vertices[static_cast<size_t>(ic)];
    const Vector3 q = ClosestOnTriangle(local, a, b, c);
    const float d = glm::dot(q - local, q - local);
    if (d < best) {
      best = d;
      nearest = q;
    }
    // Inside a convex mesh: on the centroid's side of every face.
    const Vector3 n = glm::cross(b - a, c - a);
    // Multiplying the two sides cancels the sign of the normal, so the winding of the triangle
    // does not matter. A point exactly on a face gives 0 and still counts as inside.
    if (glm::dot(n, local - a) * glm::dot(n, centroid - a) < 0.0F) inside = false;
  }
  // With no usable triangle there is no surface to measure, so the nearest vertex stands in, even
  // for a convex mesh.
  if (!anyTriangle) {
    for (const Vector3& v : g.vertices) {
      const float d = glm::dot(v - local, v - local);
      if (d < best) {
        best = d;
        nearest = v;
      }
    }
    return nearest;
  }
  return inside ? local : nearest;
}

}  // namespace

bool ColliderGeometry::SameShape(const ColliderGeometry& other) const {
  if (kind != other.kind) return false;
  // Only the fields that the kind uses are compared. Mesh vertices must match exactly, without the
  // slack given to the other dimensions.
  switch (kind) {
    case Kind::Box:
      return Near(halfExtents, other.halfExtents);
    case Kind::Sphere:
      return Near(radius, other.radius);
    case Kind::Capsule:
      return Near(radius, other.radius) && Near(height, other.height) && direction == other.direction;
    case Kind::Mesh:
    case Kind::ConvexMesh:
      return vertices == other.vertices && triangles == other.triangles;
  }
  return false;
}

Vector3 ClosestPointOn(const ColliderGeometry& g, const Vector3& position) {
  // Working in the shape's own frame lets each case ignore rotation. Points found outside are
  // turned back at the end, while a point inside returns the original position and so picks up no
  // rounding error.
  const Quaternion inverse = glm::inverse(g.rotation);
  const Vector3 local = inverse * (position - g.position);
  switch (g.kind) {
    case ColliderGeometry::Kind::Box: {
      const Vector3 clamped = glm::clamp(local, -g.halfExtents, g.halfExtents);
      if (clamped == local) return position;
      return g.position + g.rotation * clamped;
    }
    case ColliderGeometry::Kind::Sphere: {
      const float length = glm::length(local);
      // With a radius of zero or more, this also catches a zero length before it is used as a
      // divisor.
      if (length <= g.radius) return position;
      return g.position + g.rotation * (local * (g.radius / length));
    }
    case ColliderGeometry::Kind::Capsule: {
      const Vector3 axis = Axis(g.direction);
      // Half the length of the segment between the cap centres: height 2 and radius 0.5 give 0.5.
      // A height below twice the radius gives 0, which leaves a sphere.
      const float half = std::max(g.height * 0.5F - g.radius, 0.0F);
      const Vector3 onSegment = axis * std::clamp(glm::dot(local, axis), -half, half);
      const Vector3 away = local - onSegment;
      const float length = glm::length(away);
      if (length <= g.radius) return position;
      return g.position + g.rotation * (onSegment + away * (g.radius / length));
    }
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh: {
      const Vector3 nearest = ClosestOnMesh(g, local, g.kind == ColliderGeometry::Kind::ConvexMesh);
      if (nearest == local) return position;
      return g.position + g.rotation * nearest;
    }
  }
  return position;
}

Bounds BoundsOf(const ColliderGeometry& g) {
  const glm::mat3 r = glm::mat3_cast(g.rotation);
  // Absolute entries add up the reach of all three box axes on each world axis. Half extents
  // (1,2,3) turned 90 degrees about z become (2,1,3).
  const glm::mat3 absolute(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      return {g.position, absolute * g.halfExtents};
    case ColliderGeometry::Kind::Sphere:
      return {g.position, Vector3(g.radius)};
    case ColliderGeometry::Kind::Capsule: {
      const float half = std::max(g.height * 0.5F - g.radius, 0.0F);
      const Vector3 tip = glm::abs(r * (Axis(g.direction) * half));
      return {g.position, tip + Vector3(g.radius)};
    }
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh: {
      if (g.vertices.empty()) return {g.position, Vector3(0.0F)};
      // Starting from reversed limits makes the first vertex set both corners.
      Vector3 min(std::numeric_limits<float>::max());
      Vector3 max(std::numeric_limits<float>::lowest());
      for (const Vector3& v : g.vertices) {
        const Vector3 w = g.position + g.rotation * v;
        min = glm::min(min, w);
        max = glm::max(max, w);
      }
      return Bounds::FromMinMax(min, max);
    }
  }
  return {g.position, Vector3(0.0F)};
}

Collider::Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (m_physics != nullptr) m_physics->ColliderChanged(*this);
}

// A registered collider asks the physics world. Otherwise the search climbs from this object
// through its parents, passes over inactive or disabled bodies and stops at the first usable one.
Rigidbody* Collider::AttachedRigidbody() const {
  if (m_physics != nullptr) return m_physics->AttachedBody(*this);
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
    auto* body = t->GetGameObject().GetComponent<Rigidbody>();
    if (body != nullptr && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

ColliderGeometry Collider::BuildWorldGeometry(bool onBody) const {
  ColliderGeometry g = LocalGeometry();
  const Transform& t = GetTransform();
  const Vector3 signedScale = t.LossyScale();
  const Vector3 scale = glm::abs(signedScale);
  // LocalGeometry leaves the centre in position, so the full transform is applied to it here,
  // while the dimensions are scaled separately below.
  g.position = t.TransformPoint(g.position);
  g.rotation = t.Rotation();
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      g.halfExtents = glm::abs(g.halfExtents) * scale;
      break;
    case ColliderGeometry::Kind::Sphere:
      // A sphere cannot stretch, so the largest scale wins: radius 0.5 under scale (1,3,2) becomes
      // 1.5.
      g.radius = std::abs(g.radius) * std::max({scale.x, scale.y, scale.z});
      break;
    case ColliderGeometry::Kind::Capsule: {
      // Height follows the scale along the axis and radius the larger of the other two. A y
      // capsule of radius 0.5 and height 2 under scale (2,3,4) gets radius 2 and height 6.
      const int axis = std::clamp(g.direction, 0, 2);
      float across = 0.0F;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
      g.direction = axis;
      g.radius = std::abs(g.radius) * across;
      g.height = std::abs(g.height) * scale[axis];
      break;
    }
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh:
      // The signed scale is used here, unlike for the other shapes, so a negative scale mirrors
      // the vertices.
      for (Vector3& v : g.vertices) v *= signedScale;
      if (onBody) g.kind = ColliderGeometry::Kind::ConvexMesh;
      break;
  }
  return g;
}

ColliderGeometry Collider::WorldGeometry() const { return BuildWorldGeometry(AttachedRigidbody() != nullptr); }

Bounds Collider::GetBounds() const { return BoundsOf(WorldGeometry()); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return ClosestPointOn(WorldGeometry(), position); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  if (m_physics == nullptr) return std::nullopt;
  return m_physics->RaycastCollider(*this, ray, maxDistance);
}

void Collider::OnEnable() { GetWorld().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (m_physics != nullptr) m_physics->RemoveCollider(*this);
}

void Collider::Describe(Fields<Collider>& f) {
  f.Field("isTrigger", &Collider::isTrigger)
      .Custom(
          "enabled",
          [](Collider& c, const Json& json, ReadContext& ctx) {
            bool enabled = true;
            // The type is checked first because get<bool> throws on anything but a boolean.
            if (!json.is_boolean())
              return ctx.Error(std::string("expected true or false, found ") + JsonTypeName(json));
            enabled = json.get<bool>();
            c.SetEnabled(enabled);
          },
          [](const Collider&, Collider&, const CloneContext&) {});
}

}  // namespace Velmora::Engine
