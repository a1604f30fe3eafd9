// Making tweens: moves, rotations, scales, fades, values, punches, paths,
// sequences and delayed calls, in the current world; and killing them.
// Every tween starts with the out-quad ease, scaled time, one loop, no
// delay. Tweens of a transform end quietly when it is destroyed; any tween
// can be tied to an object with SetLink. Depends on engine/tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweeners.h"

namespace Velmora::Engine {

enum class RotateMode {
  Shortest,   // the shortest turn to the target (never beyond 360 degrees)
  Beyond360,  // the Euler angles count as numbers: (0, 0, -360) spins once
};

namespace Tweens {

// World and local position, to a point or by an offset.
Tween Move(Transform& transform, const Vector3& to, float seconds);
Tween LocalMove(Transform& transform, const Vector3& to, float seconds);
Tween MoveBy(Transform& transform, const Vector3& offset, float seconds);
Tween LocalMoveBy(Transform& transform, const Vector3& offset, float seconds);
// One axis of the position; the others are left as they are each step.
Tween MoveX(Transform& transform, float to, float seconds);
Tween MoveY(Transform& transform, float to, float seconds);
Tween MoveZ(Transform& transform, float to, float seconds);
Tween LocalMoveX(Transform& transform, float to, float seconds);
Tween LocalMoveY(Transform& transform, float to, float seconds);
Tween LocalMoveZ(Transform& transform, float to, float seconds);

// World and local rotation to Euler angles (degrees).
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);
// Adds to the current Euler angles (beyond 360 degrees; incremental loops keep turning).
Tween RotateBy(Transform& transform, const Vector3& eulerDegrees, float seconds);
Tween LocalRotateBy(Transform& transform, const Vector3& eulerDegrees, float seconds);
// Turns (the shortest way) to look at a world point, read when it starts.
Tween LookAt(Transform& transform, const Vector3& worldTarget, float seconds, const Vector3& up = Vectors::Up);

Tween Scale(Transform& transform, const Vector3& to, float seconds);
Tween Scale(Transform& transform, float uniform, float seconds);
Tween ScaleX(Transform& transform, float to, float seconds);
Tween ScaleY(Transform& transform, float to, float seconds);
Tween ScaleZ(Transform& transform, float to, float seconds);

// Shakes the local scale (or position) by `punch` and brings it back.
Tween PunchScale(Transform& transform, const Vector3& punch, float seconds, int vibrato = 10, float elasticity = 1.0F);
Tween PunchPosition(Transform& transform, const Vector3& punch, float seconds, int vibrato = 10,
                    float elasticity = 1.0F);

// Along a Catmull-Rom path from the current position through the points.
Tween Path(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options = {});
Tween LocalPath(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options = {});

// Any value with a getter and a setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to, float seconds);
Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to, float seconds);
// The alpha of anything that has one (images, texts and canvas groups add
// their own overloads over this one).
Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float seconds);

// Calls `callback` once after `seconds`; by default the wait ignores the time scale.
Tween DelayedCall(float seconds, std::function<void()> callback, TimeMode mode = TimeMode::Unscaled);

Sequence NewSequence();

// Kills every running tween (delayed calls included); returns how many.
int KillAll(bool complete = false);
// Kills the tweens of a target (given a GameObject: also those of its components).
int Kill(const Object& target, bool complete = false);
int ActiveCount();

}  // namespace Tweens
}  // namespace Velmora::Engine
