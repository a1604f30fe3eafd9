// One particle near a collider after a fluid step, in world space: the gap
// between the particle's surface and the collider's (negative when they
// overlap), the particle's surface point facing the collider, the normal out
// of the collider, the particle's index and the collider's id in its solver
// (FluidSolver::ColliderOf maps it back).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

struct FluidContact {
  float distance = 0.0F;
  Vector3 point{0.0F, 0.0F, 0.0F};
  Vector3 normal{0.0F, 1.0F, 0.0F};
  std::uint32_t particle = 0;
  int colliderId = 0;
};

// What one step of a solver left touching its colliders, ordered by collider, then particle.
struct FluidReport {
  std::vector<FluidContact> contacts;
};

}  // namespace Velmora::Engine
