// The pose properties of a transform as types with a static Get and Set, so code
// that works on "one property, whichever" (tweens, single-axis setters) is
// written once.
#pragma once

#include "engine/core/Transform.h"

namespace Velmora::Engine::TransformChannels {

struct WorldPosition {
  static Vector3 Get(const Transform& t) { return t.Position(); }
  static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
};
struct LocalPosition {
  static Vector3 Get(const Transform& t) { return t.LocalPosition(); }
  static void Set(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
};
struct LocalScale {
  static Vector3 Get(const Transform& t) { return t.LocalScale(); }
  static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
};
struct LocalEuler {
  static Vector3 Get(const Transform& t) { return t.LocalEulerAngles(); }
  static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
};
struct WorldRotation {
  static Quaternion Get(const Transform& t) { return t.Rotation(); }
  static void Set(Transform& t, const Quaternion& q) { t.SetRotation(q); }
};
struct LocalRotation {
  static Quaternion Get(const Transform& t) { return t.LocalRotation(); }
  static void Set(Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }
};

// Writes one axis (0 x, 1 y, 2 z) of a vector property and keeps the other two.
template <class Channel>
void SetAxis(Transform& t, int axis, float value) {
  Vector3 v = Channel::Get(t);
  v[axis] = value;
  Channel::Set(t, v);
}

}  // namespace Velmora::Engine::TransformChannels
