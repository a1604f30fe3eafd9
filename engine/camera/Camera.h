// A camera: lens (vertical field of view in degrees, or an orthographic
// size), clip planes, aspect, and the conversions between the world, the
// screen and rays. The main camera is the first active camera on an object
// tagged "MainCamera".
//
// Conventions. The camera looks along its object's +Z with +Y up, as the
// world does (left-handed). ViewMatrix() maps world points into that camera
// space (x right, y up, z = distance in front). ProjectionMatrix() maps
// camera space to OpenGL clip space: after the divide by w, x and y run from
// -1 (left, bottom) to 1 (right, top) and z from -1 at the near plane to 1 at
// the far plane. Screen points are pixels of Screen (origin bottom-left), and
// their z is the distance in front of the camera along its forward axis.
//
// Framing. The lens is authored for the game's 9:16 portrait screen. On a
// screen narrower than `keepWidthAspect` (a taller phone) the camera keeps
// the width it shows at that aspect and shows more above and below, rather
// than cutting the sides of the view; on a wider screen it keeps its height.
// A `keepWidthAspect` of 0 keeps the height at every aspect.
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Velmora::Engine {

class World;

class Camera final : public Behaviour {
 public:
  // The main camera of the current world (or of `world`), or null.
  static Camera* Main();
  static Camera* Main(World& world);

  float FieldOfView() const { return fieldOfView; }
  // The vertical field of view (degrees) or orthographic size used at a
  // width-over-height aspect, after the framing rule above.
  float FieldOfViewAt(float aspect) const;
  float OrthographicSizeAt(float aspect) const;
  float KeepWidthAspect() const { return keepWidthAspect; }
  void SetKeepWidthAspect(float aspect) { keepWidthAspect = aspect; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float value) { nearClipPlane = value; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float value) { farClipPlane = value; }
  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  // Half the height of the view, in world units, when orthographic.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  const Color& BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(const Color& value) { backgroundColor = value; }
  std::uint32_t CullingMask() const { return cullingMask; }
  void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
  // Width over height: the screen's unless set.
  float Aspect() const;
  void SetAspect(float value) { m_aspect = value; }
  void ResetAspect() { m_aspect = 0.0F; }

  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
  Matrix4 ProjectionMatrix(float aspect) const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vector2& screen) const;
  // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

  static void Describe(Fields<Camera>& f);

 private:
  // Camera-space point under a viewport point at `depth`.
  Vector3 ViewportToCamera(const Vector2& viewport, float depth) const;

  float fieldOfView = 60.0F;
  float nearClipPlane = 0.3F;
  float farClipPlane = 1000.0F;
  bool orthographic = false;
  float orthographicSize = 5.0F;
  Color backgroundColor{0.19F, 0.3F, 0.47F, 1.0F};
  std::uint32_t cullingMask = ~0U;
  float keepWidthAspect = 9.0F / 16.0F;
  float m_aspect = 0.0F;
};

}  // namespace Velmora::Engine
