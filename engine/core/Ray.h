// A half-line in world space: where it starts and which way it points.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Engine {

struct Ray {
  Vector3 origin{0.0F, 0.0F, 0.0F};
  // Kept normalised by the constructor; a zero direction stays zero.
  Vector3 direction{0.0F, 0.0F, 1.0F};

  Ray() = default;
  Ray(const Vector3& from, const Vector3& towards)
      : origin(from), direction(glm::length(towards) > 0.0F ? glm::normalize(towards) : towards) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Velmora::Engine
