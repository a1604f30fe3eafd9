/*
 * Builds tween cores for transforms and for plain getter and setter pairs, and hands them to the
 * current TweenSystem. The public functions pick a channel (world or local position, rotation,
 * scale) and pass it as a template argument to a shared helper. The helper wraps the channel in
 * accessors, makes the core, registers it and sets the transform as its target. Start values are
 * not read here: the core's Startup reads them through the getter. Options such as relative or the
 * time mode are put on the core before it is registered.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/TransformChannels.h"
#include "engine/tween/TweenSystem.h"

namespace Velmora::Engine::Tweens {

namespace {

// Registers the core before wrapping it, so the caller may drop the returned handle and the system
// still holds the tween through its shared pointer.
Tween Start(const std::shared_ptr<TweenCore>& core) {
  TweenSystem::Current().Add(core);
  return Tween(core);
}

using namespace TransformChannels;

// Accessors that read a default and write nothing once the transform is gone.
template <class V, class Get>
std::function<V()> Getter(const Ref<Transform>& ref, Get get) {
  // The Ref is captured by value and resolved on every call, because the lambda outlives this
  // function and may outlive the transform.
  return [ref, get]() -> V {
    const Transform* t = ref.Get();
    return t != nullptr ? get(*t) : V{};
  };
}
template <class V, class Set>
std::function<void(const V&)> Setter(const Ref<Transform>& ref, Set set) {
  return [ref, set](const V& v) {
    if (Transform* t = ref.Get()) set(*t, v);
  };
}
template <class Access>
auto GetterOf(const Ref<Transform>& ref) {
  using V = decltype(Access::Get(std::declval<const Transform&>()));
  // The value type follows from what the channel's Get returns, so one helper serves both vectors
  // and quaternions.
  return Getter<V>(ref, &Access::Get);
}
template <class Access>
auto SetterOf(const Ref<Transform>& ref) {
  using V = decltype(Access::Get(std::declval<const Transform&>()));
  return Setter<V>(ref, &Access::Set);
}

// A tween of a transform ends when the transform is destroyed.
Tween OnTransform(Transform& transform, const std::shared_ptr<TweenCore>& core) {
  // The target set here is what Kill matches when it is given this transform.
  return Start(core).SetTarget(transform);
}

template <class Access>
Tween Whole(Transform& transform, const Vector3& to, float seconds, bool relative) {
  Ref<Transform> ref(&transform);
  auto core = std::make_shared<ValueTween<Vector3>>(GetterOf<Access>(ref), SetterOf<Access>(ref), to, seconds);
  // Startup reads this flag to decide whether `to` is an end value or an offset, so it is set
  // before the system gets the core.
  core->relative = relative;
  return OnTransform(transform, core);
}

using Axis = float Vector3::*;

// Animates a single float, picked by a pointer to member, while the channel itself still reads and
// writes whole vectors.
template <class Access>
Tween OneAxis(Transform& transform, Axis axis, float to, float seconds) {
  Ref<Transform> ref(&transform);
  auto get = [axis](const Transform& t) { return Access::Get(t).*axis; };
  auto set = [axis](Transform& t, const float& v) {
    // The whole vector is read again at each write, so the other two axes keep whatever value they
    // have by then. A MoveX and a MoveY can therefore run on one transform together, which a
    // vector stored at the start would prevent.
    Vector3 whole = Access::Get(t);
    whole.*axis = v;
    Access::Set(t, whole);
  };
  return OnTransform(
      transform, std::make_shared<ValueTween<float>>(Getter<float>(ref, get), Setter<float>(ref, set), to, seconds));
}

template <class Access>
Tween Rotation(Transform& transform, const Vector3& euler, float seconds, RotateMode mode, bool relative) {
  Ref<Transform> ref(&transform);
  // A relative turn takes the Euler way whatever the mode, as the quaternion tween below ignores
  // its start. For (0, 0, -360) from zero, the Euler tween has a change of -360 and stands at -180
  // when e = 0.5, while a quaternion target would be the same rotation as the start and nothing
  // would turn.
  if (mode == RotateMode::Beyond360 || relative) {
    auto core = std::make_shared<EulerTween>(GetterOf<Access>(ref), SetterOf<Access>(ref), euler, seconds);
    core->relative = relative;
    return OnTransform(transform, core);
  }
  // The target is converted once and captured by value; the end function ignores the start because
  // the goal is absolute.
  const Quaternion target = EulerToQuaternion(euler);
  return OnTransform(transform, std::make_shared<QuaternionTween>(
                                    GetterOf<Access>(ref), SetterOf<Access>(ref),
                                    [target](const Quaternion&) { return target; }, seconds));
}

template <class Access>
Tween Punch(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
  Ref<Transform> ref(&transform);
  return OnTransform(transform, std::make_shared<PunchTween>(GetterOf<Access>(ref), SetterOf<Access>(ref), punch,
                                                             vibrato, elasticity, seconds));
}

// The relative flag needs no line here, since the PathTween constructor copies it from the
// options.
template <class Access>
Tween PathOn(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options) {
  Ref<Transform> ref(&transform);
  return OnTransform(transform, std::make_shared<PathTween>(GetterOf<Access>(ref), SetterOf<Access>(ref),
                                                            std::move(points), options, seconds));
}

}  // namespace

Tween Move(Transform& transform, const Vector3& to, float seconds) {
  return Whole<WorldPosition>(transform, to, seconds, false);
}
Tween LocalMove(Transform& transform, const Vector3& to, float seconds) {
  return Whole<LocalPosition>(transform, to, seconds, false);
}
// The offset is added to the position that Startup reads, not to the one at the time of this call.
// From x = 3, an offset of 2 ends at x = 5.
Tween MoveBy(Transform& transform, const Vector3& offset, float seconds) {
  return Whole<WorldPosition>(transform, offset, seconds, true);
}
Tween LocalMoveBy(Transform& transform, const Vector3& offset, float seconds) {
  return Whole<LocalPosition>(transform, offset, seconds, true);
}
Tween MoveX(Transform& transform, float to, float seconds) {
  return OneAxis<WorldPosition>(transform, &Vector3::x, to, seconds);
}
Tween MoveY(Transform& transform, float to, float seconds) {
  return OneAxis<WorldPosition>(transform, &Vector3::y, to, seconds);
}
Tween MoveZ(Transform& transform, float to, float seconds) {
  return OneAxis<WorldPosition>(transform, &Vector3::z, to, seconds);
}
Tween LocalMoveX(Transform& transform, float to, float seconds) {
  return OneAxis<LocalPosition>(transform, &Vector3::x, to, seconds);
}
Tween LocalMoveY(Transform& transform, float to, float seconds) {
  return OneAxis<LocalPosition>(transform, &Vector3::y, to, seconds);
}
Tween LocalMoveZ(Transform& transform, float to, float seconds) {
  return OneAxis<LocalPosition>(transform, &Vector3::z, to, seconds);
}

Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float seconds, RotateMode mode) {
  return Rotation<WorldRotation>(transform, eulerDegrees, seconds, mode, false);
}
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float seconds, RotateMode mode) {
  return Rotation<LocalRotation>(transform, eulerDegrees, seconds, mode, false);
}
// Passing relative as true already selects the Euler tween; the mode given here agrees with it.
Tween RotateBy(Transform& transform, const Vector3& eulerDegrees, float seconds) {
  return Rotation<WorldRotation>(transform, eulerDegrees, seconds, RotateMode::Beyond360, true);
}
Tween LocalRotateBy(Transform& transform, const Vector3& eulerDegrees, float seconds) {
  return Rotation<LocalRotation>(transform, eulerDegrees, seconds, RotateMode::Beyond360, true);
}

Tween LookAt(Transform& transform, const Vector3& worldTarget, float seconds, const Vector3& up) {
  Ref<Transform> ref(&transform);
  // Runs from the tween's Startup, so the direction is taken from where the transform is then. It
  // is not updated if the transform moves during the turn. The target point and up vector are
  // copies, as the arguments may be gone by that time.
  auto end = [ref, worldTarget, up](const Quaternion& start) {
    const Transform* t = ref.Get();
    if (t == nullptr) return start;
    const Vector3 forward = worldTarget - t->Position();
    // A target closer than 1e-6 gives no usable direction, so the end equals the start and the
    // rotation holds.
    return glm::length(forward) < 1e-6F ? start : LookRotation(forward, up);
  };
  return OnTransform(transform, std::make_shared<QuaternionTween>(GetterOf<WorldRotation>(ref),
                                                                  SetterOf<WorldRotation>(ref), end, seconds));
}

Tween Scale(Transform& transform, const Vector3& to, float seconds) {
  return Whole<LocalScale>(transform, to, seconds, false);
}
Tween Scale(Transform& transform, float uniform, float seconds) {
  return Scale(transform, Vector3{uniform, uniform, uniform}, seconds);
}
Tween ScaleX(Transform& transform, float to, float seconds) {
  return OneAxis<LocalScale>(transform, &Vector3::x, to, seconds);
}
Tween ScaleY(Transform& transform, float to, float seconds) {
  return OneAxis<LocalScale>(transform, &Vector3::y, to, seconds);
}
Tween ScaleZ(Transform& transform, float to, float seconds) {
  return OneAxis<LocalScale>(transform, &Vector3::z, to, seconds);
}

// The punch is added to the scale, not multiplied with it. From scale 1 with punch 0.2 and vibrato
// 10, e = 0.05 gives 1 + 0.2 * 0.95 = 1.19.
Tween PunchScale(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
  return Punch<LocalScale>(transform, punch, seconds, vibrato, elasticity);
}
Tween PunchPosition(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
  return Punch<LocalPosition>(transform, punch, seconds, vibrato, elasticity);
}

Tween Path(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options) {
  return PathOn<WorldPosition>(transform, std::move(points), seconds, options);
}
Tween LocalPath(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options) {
  return PathOn<LocalPosition>(transform, std::move(points), seconds, options);
}

// No target is set for these, so whatever the getter and setter refer to must outlive the tween
// unless the caller ties it to an object. The lambda adapts a setter taking a float by value to
// the const reference form that ValueTween stores.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
  return Start(std::make_shared<ValueTween<float>>(
      std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, to, seconds));
}
Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
         float seconds) {
  return Start(std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), to, seconds));
}
Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to, float seconds) {
  return Start(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), to, seconds));
}
Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float seconds) {
  return To(std::move(getAlpha), std::move(setAlpha), to, seconds);
}

// The interval's Seek writes nothing, so the callback is attached as the completion handler and
// the duration serves as the wait.
Tween DelayedCall(float seconds, std::function<void()> callback, TimeMode mode) {
  auto core = std::make_shared<IntervalTween>(seconds);
  core->onComplete = std::move(callback);
  core->timeMode = mode;
  return Start(core);
}

// Does not go through Start, which would return a plain Tween where the caller needs a Sequence
// handle to the same core.
Sequence NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  TweenSystem::Current().Add(core);
  return Sequence(core);
}

// These act on the current TweenSystem, looked up anew at each call.
int KillAll(bool complete) { return TweenSystem::Current().KillAll(complete); }
int Kill(const Object& target, bool complete) { return TweenSystem::Current().KillTarget(target, complete); }
int ActiveCount() { return TweenSystem::Current().ActiveCount(); }

}  // namespace Velmora::Engine::Tweens
