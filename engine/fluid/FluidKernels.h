// The smoothing kernels of the 2D particle fluid over a support radius h:
// poly6 for density and the gradient of the spiky kernel for the density
// constraint, with their constant factors worked out once. Shared by the
// solver and its reference.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace Velmora::Engine {

class FluidKernels {
 public:
  explicit FluidKernels(float h)
      : m_h(h),
        m_h2(h * h),
        m_poly6(4.0F / (std::numbers::pi_v<float> * m_h2 * m_h2 * m_h2 * m_h2)),
        m_spiky(-30.0F / (std::numbers::pi_v<float> * m_h2 * m_h2 * h)) {}

  float Radius() const { return m_h; }

  // Poly6 in 2D: 4 / (pi h^8) (h^2 - r^2)^3 for r < h, from the squared distance.
  float Poly6(float r2) const {
    if (r2 >= m_h2) return 0.0F;
    const float d = m_h2 - r2;
    return m_poly6 * d * d * d;
  }

  // The spiky kernel's gradient in 2D: -30 / (pi h^5) (h - |r|)^2 r/|r|, for 0 < |r| < h.
  Vector2 SpikyGradient(Vector2 r, float r2) const {
    if (r2 >= m_h2 || r2 <= 1e-18F) return {0.0F, 0.0F};
    const float length = std::sqrt(r2);
    const float d = m_h - length;
    return r * (m_spiky * d * d / length);
  }
  Vector2 SpikyGradient(Vector2 r) const { return SpikyGradient(r, glm::dot(r, r)); }

 private:
  float m_h;
  float m_h2;
  float m_poly6;
  float m_spiky;
};

}  // namespace Velmora::Engine
