// An axis-aligned box in world space (centre and half extents).
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Velmora::Engine {

struct Bounds {
  Vector3 center{0.0F, 0.0F, 0.0F};
  Vector3 extents{0.0F, 0.0F, 0.0F};

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0F; }
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5F, (max - min) * 0.5F}; }
  // Points on a face count as inside; a negative extent on any axis makes this false for every
  // point.
  bool Contains(const Vector3& point) const {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // A default box is the point at the origin and keeps it when it grows: adding (4, 2, 0) gives
  // centre (2, 1, 0) and extents (2, 1, 0).
  void Encapsulate(const Vector3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
  Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }
};

}  // namespace Velmora::Engine
