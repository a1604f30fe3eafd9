/*
 * Builds camera-facing squares: CameraAxes gives the two directions that Square spans from a
 * centre.
 */
#include "engine/render/gl/FluidQuads.h"

namespace Velmora::Engine::Gl {

std::array<Vector3, 2> FluidQuads::CameraAxes(const RenderView& view) {
  // The first two columns of the camera-to-world matrix are the camera's right and up axes.
  const Matrix4 cameraToWorld = glm::inverse(view.view);
  return {glm::normalize(Vector3(cameraToWorld[0])), glm::normalize(Vector3(cameraToWorld[1]))};
}

std::array<Vector3, 4> FluidQuads::Square(const std::array<Vector3, 2>& axes, const Vector3& centre, float half) {
  const Vector3 r = axes[0] * half;
  const Vector3 u = axes[1] * half;
  return {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
}

}  // namespace Velmora::Engine::Gl
