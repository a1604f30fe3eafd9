/*
 * Finds the main camera and converts points between the world, the viewport and the screen. World
 * points go forward through ViewMatrix and ProjectionMatrix. The way back inverts no projection:
 * ViewportToCamera rebuilds the camera-space point from the lens, and the object's position and
 * rotation carry it into the world. Both directions take the lens from FieldOfViewAt or
 * OrthographicSizeAt at the same Aspect, which keeps them inverse to each other.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  return world == nullptr ? nullptr : Main(*world);
}

// The first match in the order of the world's objects wins. A tagged object without an enabled
// camera does not end the search.
Camera* Camera::Main(World& world) {
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || object->IsDestroyPending() || !object->CompareTag("MainCamera")) continue;
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& c : object->Components())
      if (auto* camera = dynamic_cast<Camera*>(c.get());
          camera != nullptr && !c->IsDestroyPending() && camera->Enabled())
        return camera;
  }
  return nullptr;
}

float Camera::Aspect() const {
  // A value of 0, which ResetAspect sets, means following the screen; 1 stands in while the screen
  // has no height.
  if (m_aspect > 0.0F) return m_aspect;
  return Screen::Height() > 0 ? Screen::Aspect() : 1.0F;
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The pose leaves out the object's scale, so scaling a camera object does not distort its view.
  const Matrix4 pose = glm::translate(Matrix4(1.0F), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

namespace {

// How much taller than authored the view is at an aspect narrower than the one whose width it keeps.
float Heightening(float keepWidthAspect, float aspect) {
  if (keepWidthAspect <= 0.0F || aspect <= 0.0F || aspect >= keepWidthAspect) return 1.0F;
  // Width is height times aspect, so growing the height by this ratio keeps the width. With 0.5625
  // kept and an aspect of 0.45 the factor is 1.25: an orthographic size of 5 becomes 6.25, and the
  // half width stays 6.25 * 0.45 = 5 * 0.5625.
  return keepWidthAspect / aspect;
}

}  // namespace

float Camera::FieldOfViewAt(float aspect) const {
  const float k = Heightening(keepWidthAspect, aspect);
  if (k == 1.0F) return fieldOfView;
  // The visible height grows with the tangent of the half angle, not with the angle, so the
  // tangent is scaled. At a factor of 1.25, 60 degrees become about 71.6, not 75.
  return 2.0F * std::atan(std::tan(fieldOfView * Deg2Rad * 0.5F) * k) / Deg2Rad;
}

float Camera::OrthographicSizeAt(float aspect) const { return orthographicSize * Heightening(keepWidthAspect, aspect); }

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const float h = OrthographicSizeAt(aspect);
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(FieldOfViewAt(aspect) * Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 cameraSpace = ViewMatrix() * Vector4(world, 1.0F);
  const Vector4 clip = ProjectionMatrix() * cameraSpace;
  float w = clip.w;
  // In perspective w is the distance in front of the camera, so a point level with the camera
  // would divide by zero.
  if (std::abs(w) < 1e-7F) w = 1e-7F;
  // The z is camera-space distance, not clip depth, so the result can go straight back into
  // ViewportToWorldPoint. A negative z marks a point behind the camera, whose x and y come out
  // mirrored in perspective.
  return {clip.x / w * 0.5F + 0.5F, clip.y / w * 0.5F + 0.5F, cameraSpace.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Vector3 Camera::ViewportToCamera(const Vector2& viewport, float depth) const {
  // Viewport 0..1 becomes -1..1 around the centre, so 0.75 gives 0.5.
  const Vector2 ndc = viewport * 2.0F - Vector2(1.0F);
  const float aspect = Aspect();
  if (orthographic) {
    const float size = OrthographicSizeAt(aspect);
    return {ndc.x * size * aspect, ndc.y * size, depth};
  }
  const float halfHeight = std::tan(FieldOfViewAt(aspect) * Deg2Rad * 0.5F);
  // The perspective view widens in proportion to depth, while the orthographic branch above gives
  // the same x and y at every depth.
  return {ndc.x * halfHeight * aspect * depth, ndc.y * halfHeight * depth, depth};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * ViewportToCamera(Vector2(viewport), viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector2 viewport(screen.x / static_cast<float>(Screen::Width()),
                         screen.y / static_cast<float>(Screen::Height()));
  const Transform& t = GetTransform();
  const Vector3 nearPoint = ViewportToCamera(viewport, nearClipPlane);
  // The eye is the origin of camera space, so in perspective the near point is also the direction
  // from the eye through it. Orthographic rays all run parallel to the forward axis.
  const Vector3 direction = orthographic ? Vectors::Forward : nearPoint;
  return Ray(t.Position() + t.Rotation() * nearPoint, t.Rotation() * direction);
}

void Camera::Describe(Fields<Camera>& f) {
  f.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("keepWidthAspect", &Camera::keepWidthAspect)
      .Check([](const Camera& camera, ReadContext& ctx) {
        // A lens that cannot project would show nothing and turn every screen point into NaN.
        if (camera.orthographic) {
          // Written as a negated comparison so that NaN is reported as well; the checks below do
          // the same.
          if (!(camera.orthographicSize > 0.0F)) ctx.ErrorAt("orthographicSize", "must be above 0");
        } else if (!(camera.fieldOfView > 0.0F && camera.fieldOfView < 180.0F)) {
          ctx.ErrorAt("fieldOfView", "must be between 0 and 180 degrees");
        }
        if (!(camera.nearClipPlane > 0.0F)) ctx.ErrorAt("nearClipPlane", "must be above 0");
        if (!(camera.farClipPlane > camera.nearClipPlane))
          ctx.ErrorAt("farClipPlane", "must be beyond the near clip plane");
      });
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::Camera, "Camera");
