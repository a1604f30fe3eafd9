/*
 * Builds the matrices a scene is seen through and uses them both ways, from world to pixels and
 * from a pixel back to a ray. Both conversions go through the combined view-projection and clip
 * space of -1 to 1 on each axis, so they agree with what is drawn. The main view comes from a
 * camera component or, failing that, from a tagged object.
 */
#include "engine/render/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

std::optional<Vector3> RenderView::WorldToScreen(const Vector3& world, Vector2 screenSize) const {
  const Vector4 clip = ViewProjection() * Vector4(world, 1.0F);
  // In a perspective view w is the distance ahead of the eye; dividing by zero or a negative w
  // would give a meaningless or mirrored point.
  if (clip.w <= 1e-6F) return std::nullopt;
  const Vector3 ndc = Vector3(clip) / clip.w;
  const float depth = glm::dot(world - position, forward);
  // Maps -1..1 to 0..size: ndc.x = 0.5 on a screen 800 wide gives 0.75 * 800 = 600.
  return Vector3((ndc.x * 0.5F + 0.5F) * screenSize.x, (ndc.y * 0.5F + 0.5F) * screenSize.y, depth);
}

Ray RenderView::ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const {
  const Vector2 ndc(pixel.x / screenSize.x * 2.0F - 1.0F, pixel.y / screenSize.y * 2.0F - 1.0F);
  const Matrix4 inverse = glm::inverse(ViewProjection());
  // The same pixel on the near (-1) and far (1) planes; each needs its own divide by w before the
  // two can be subtracted. The ray therefore starts on the near plane, not at the eye.
  Vector4 nearPoint = inverse * Vector4(ndc, -1.0F, 1.0F);
  Vector4 farPoint = inverse * Vector4(ndc, 1.0F, 1.0F);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return Ray(Vector3(nearPoint), Vector3(farPoint - nearPoint));
}

RenderView RenderView::Perspective(const Vector3& position, const Quaternion& rotation, float fieldOfView, float aspect,
                                   float nearPlane, float farPlane) {
  RenderView view;
  view.position = position;
  view.forward = rotation * Vectors::Forward;
  // The world is left-handed and the camera looks along its +Z: a left-handed
  // view space and projection keep the content's winding on screen.
  const Matrix4 pose = glm::translate(Matrix4(1.0F), position) * glm::mat4_cast(rotation);
  view.view = glm::inverse(pose);
  view.projection = glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect, nearPlane, farPlane);
  return view;
}

std::optional<RenderView> MainCameraView(World& world, float aspect) {
  if (const Camera* main = Camera::Main(world)) {
    const Transform& t = main->GetTransform();
    RenderView view;
    view.position = t.Position();
    view.forward = t.Forward();
    view.view = main->ViewMatrix();
    view.projection = main->ProjectionMatrix(aspect);
    view.cullingMask = main->CullingMask();
    return view;
  }
  // An object tagged "MainCamera" without a camera component is the eye, with the default lens.
  const GameObject* camera = nullptr;
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || object->IsDestroyPending() || !object->CompareTag("MainCamera")) continue;
    if (!object->ActiveInHierarchy()) continue;
    camera = object.get();
    break;
  }
  if (camera == nullptr) return std::nullopt;
  const Transform& t = camera->GetTransform();
  // The culling mask keeps its default, so this view sees every layer.
  return RenderView::Perspective(t.Position(), t.Rotation(), 60.0F, aspect, 0.3F, 1000.0F);
}

}  // namespace Velmora::Engine
