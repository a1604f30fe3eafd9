// Where the scene is seen from: the view and projection of the main camera
// (OpenGL clip space), and conversions between the world and screen pixels.
// The camera module is reached from one place only, MainCameraView().
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Velmora::Engine {

class World;

struct RenderView {
  Matrix4 view{1.0F};
  Matrix4 projection{1.0F};
  Vector3 position{0.0F, 0.0F, 0.0F};
  Vector3 forward{0.0F, 0.0F, 1.0F};
  // Layers seen (bit n for layer n).
  std::uint32_t cullingMask = ~0U;

  Matrix4 ViewProjection() const { return projection * view; }
  // Screen pixels (origin bottom-left) and distance in front of the camera, or
  // nullopt for a point behind it.
  std::optional<Vector3> WorldToScreen(const Vector3& world, Vector2 screenSize) const;
  Ray ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const;

  // A perspective view from a pose (vertical field of view in degrees), looking along the pose's +Z.
  static RenderView Perspective(const Vector3& position, const Quaternion& rotation, float fieldOfView, float aspect,
                                float nearPlane, float farPlane);
};

// The view through the world's main camera for a screen of this aspect, or
// nullopt when the scene has none.
std::optional<RenderView> MainCameraView(World& world, float aspect);

}  // namespace Velmora::Engine
