// The smoothing kernels of the 2D particle fluid: poly6 for density and the
// spiky kernel's gradient for the density constraint, both over a support
// radius h. Written once and shared by the solver and its reference.
#pragma once

#include <numbers>

#include "engine/core/Math.h"

namespace Velmora::Engine::FluidKernels {

// Poly6 in 2D: 4 / (pi h^8) (h^2 - r^2)^3 for r < h.
inline float Poly6(float r2, float h) {
  const float h2 = h * h;
  if (r2 >= h2) return 0.0F;
  const float d = h2 - r2;
  const float h4 = h2 * h2;
  return 4.0F / (std::numbers::pi_v<float> * h4 * h4) * d * d * d;
}

// Gradient of the spiky kernel in 2D: -30 / (pi h^5) (h - r)^2 r/|r|, for 0 < |r| < h.
inline Vector2 SpikyGradient(Vector2 r, float h) {
  const float length = glm::length(r);
  if (length >= h || length <= 1e-9F) return {0.0F, 0.0F};
  const float d = h - length;
  const float h5 = h * h * h * h * h;
  return r * (-30.0F / (std::numbers::pi_v<float> * h5) * d * d / length);
}

}  // namespace Velmora::Engine::FluidKernels
