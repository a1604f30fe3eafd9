// A collider as the fluid sees it: its cut through the fluid's plane (the
// solver's local XY), as a rectangle, a circle or a capsule (a segment with a
// radius), with the signed distance to its surface and the outward normal.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace Velmora::Engine {

struct ColliderGeometry;

struct FluidShape {
  enum class Kind { Box, Circle, Capsule };
  Kind kind = Kind::Box;
  Vector2 centre{0.0F, 0.0F};
  // Box: the unit axes of the rectangle and its half extents along them.
  Vector2 axisX{1.0F, 0.0F};
  Vector2 axisY{0.0F, 1.0F};
  Vector2 halfExtents{0.5F, 0.5F};
  // Circle and capsule: the radius; capsule: the segment from a to b.
  float radius = 0.5F;
  Vector2 a{0.0F, 0.0F};
  Vector2 b{0.0F, 0.0F};
  bool sensor = false;

  struct Surface {
    float distance = 0.0F;       // signed: negative inside
    Vector2 normal{0.0F, 1.0F};  // outward
  };
  Surface SurfaceAt(Vector2 point) const;
  // The box around the shape in the plane.
  Vector2 Min() const;
  Vector2 Max() const;

  // The cut of a world collider through the plane z = 0 of `toPlane` (world to the solver's local
  // frame), or none when the shape does not reach the plane.
  static std::optional<FluidShape> Cut(const ColliderGeometry& world, const Matrix4& toPlane, bool sensor);
};

}  // namespace Velmora::Engine
