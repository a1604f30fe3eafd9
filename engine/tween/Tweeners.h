// The kinds of tween: a value reached through a getter and a setter (float,
// vector, colour), rotations (shortest way, or by Euler angles beyond 360
// degrees), a punch that shakes a value and returns it, a path, and an
// interval (delayed calls, callbacks). The tween library's own; game code
// makes them through Tweens. Depends on engine/tween/TweenCore.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace Velmora::Engine {

namespace TweenMath {
inline float Offset(float a, float b) { return a + b; }
inline float Difference(float a, float b) { return a - b; }
inline float Scale(float a, float s) { return a * s; }
inline Vector3 Offset(const Vector3& a, const Vector3& b) { return a + b; }
inline Vector3 Difference(const Vector3& a, const Vector3& b) { return a - b; }
inline Vector3 Scale(const Vector3& a, float s) { return a * s; }
inline Color Offset(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Difference(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace TweenMath

// From the value it finds at its start to an end value (or by an offset when relative).
template <class V>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<V()> get, std::function<void(const V&)> set, V end, double seconds)
      : TweenCore(seconds), m_get(std::move(get)), m_set(std::move(set)), m_endSetting(end) {}

 protected:
  void Startup() override {
    m_start = m_get();
    m_end = relative ? TweenMath::Offset(m_start, m_endSetting) : m_endSetting;
    m_change = TweenMath::Difference(m_end, m_start);
  }
  void Seek(int loop, double loopTime) override {
    using namespace TweenMath;
    const float e = Progress(loop, loopTime);
    const bool incremental = loopType == LoopType::Incremental && loop > 0;
    const V base = incremental ? Offset(m_start, Scale(m_change, static_cast<float>(loop))) : m_start;
    if (e == 0.0F)
      m_set(base);
    else if (e == 1.0F)
      m_set(incremental ? Offset(m_start, Scale(m_change, static_cast<float>(loop + 1))) : m_end);
    else
      m_set(Offset(base, Scale(m_change, e)));
  }

 private:
  std::function<V()> m_get;
  std::function<void(const V&)> m_set;
  V m_endSetting;
  V m_start{};
  V m_end{};
  V m_change{};
};

// What the rotation tweens turn.
class RotationTweenBase : public TweenCore {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(const Quaternion&)>;
  RotationTweenBase(Getter get, Setter set, double seconds)
      : TweenCore(seconds), m_get(std::move(get)), m_set(std::move(set)) {}

 protected:
  Getter m_get;
  Setter m_set;
};

// The shortest turn from the rotation at its start to one computed then.
class QuaternionTween final : public RotationTweenBase {
 public:
  using EndFunction = std::function<Quaternion(const Quaternion& start)>;
  QuaternionTween(Getter get, Setter set, EndFunction end, double seconds)
      : RotationTweenBase(std::move(get), std::move(set), seconds), m_endFunction(std::move(end)) {}

 protected:
  void Startup() override;
  void Seek(int loop, double loopTime) override;

 private:
  EndFunction m_endFunction;
  Quaternion m_start = QuaternionIdentity();
  Quaternion m_end = QuaternionIdentity();
};

// Euler angles counted as numbers, so a turn of -360 degrees spins once and a
// relative turn adds to the current angles (incremental loops keep adding).
class EulerTween final : public RotationTweenBase {
 public:
  EulerTween(Getter get, Setter set, Vector3 endDegrees, double seconds)
      : RotationTweenBase(std::move(get), std::move(set), seconds), m_endSetting(endDegrees) {}

 protected:
  void Startup() override;
  void Seek(int loop, double loopTime) override;

 private:
  Vector3 m_endSetting;
  Quaternion m_startRotation = QuaternionIdentity();
  Quaternion m_endRotation = QuaternionIdentity();
  Vector3 m_start{0.0F};
  Vector3 m_change{0.0F};
};

// Shakes a value around its start: `vibrato` swings of decreasing size, the
// backward ones scaled by `elasticity` (0: never past the start), ending
// exactly at the start.
class PunchTween final : public TweenCore {
 public:
  PunchTween(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 punch, int vibrato,
             float elasticity, double seconds);

 protected:
  void Startup() override { m_start = m_get(); }
  void Seek(int loop, double loopTime) override;

 private:
  std::function<Vector3()> m_get;
  std::function<void(const Vector3&)> m_set;
  Vector3 m_punch;
  int m_vibrato;
  float m_elasticity;
  Vector3 m_start{0.0F};
};

struct PathOptions {
  // The points are offsets from the position at the start.
  bool relative = false;
  // Samples per segment used to measure the path.
  int resolution = 10;
  // Back to the start at the end.
  bool closed = false;
};

// Along a Catmull-Rom path from the position at its start through the points.
class PathTween final : public TweenCore {
 public:
  PathTween(std::function<Vector3()> get, std::function<void(const Vector3&)> set, std::vector<Vector3> points,
            const PathOptions& options, double seconds);

 protected:
  void Startup() override;
  void Seek(int loop, double loopTime) override;

 private:
  std::function<Vector3()> m_get;
  std::function<void(const Vector3&)> m_set;
  std::vector<Vector3> m_waypoints;
  PathOptions m_options;
  std::optional<CatmullRomPath> m_path;
};

// Moves nothing: the wait of a delayed call, a callback in a sequence.
class IntervalTween final : public TweenCore {
 public:
  explicit IntervalTween(double seconds) : TweenCore(seconds) { ease = Ease::Linear; }

 protected:
  void Seek(int /*loop*/, double /*loopTime*/) override {}
};

}  // namespace Velmora::Engine
