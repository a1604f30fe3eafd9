// How a solid shape pushes a particle out, shared by the solver and its
// reference. A particle that was outside the shape at the start of the
// substep is kept on the outer side of the surface it came from (the plane
// through the surface point nearest to where it was), so a fast particle
// cannot pass through a thin wall within one substep; one already inside goes
// out through the nearest side. Friction then takes away part of its motion
// along the surface.
#pragma once

#include "engine/fluid/FluidShape.h"

namespace Velmora::Engine::FluidCollision {

inline Vector2 PushOut(const FluidShape& shape, Vector2 from, Vector2 to, float radius, float friction) {
  const FluidShape::Surface before = shape.SurfaceAt(from);
  Vector2 normal{0.0F, 1.0F};
  float depth = 0.0F;  // how far `to` must move along the normal
  if (before.distance > 0.0F) {
    const Vector2 onSurface = from - before.normal * before.distance;
    const float along = glm::dot(to - onSurface, before.normal);
    if (along >= radius) return to;
    normal = before.normal;
    depth = radius - along;
  } else {
    const FluidShape::Surface now = shape.SurfaceAt(to);
    if (now.distance >= radius) return to;
    normal = now.normal;
    depth = radius - now.distance;
  }
  Vector2 corrected = to + normal * depth;
  const Vector2 motion = corrected - from;
  corrected -= (motion - normal * glm::dot(motion, normal)) * friction;
  return corrected;
}

}  // namespace Velmora::Engine::FluidCollision
