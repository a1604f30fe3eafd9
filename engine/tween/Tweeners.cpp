/*
 * Turns eased progress into the rotations, shakes and path positions that these tweens write
 * through their setters. Startup reads the getter and fixes the start, along with any end, change
 * or path. Seek then derives its value from those stored fields and not from the last write, so
 * Startup has to run first. For a path, Seek dereferences an optional that Startup fills.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

void QuaternionTween::Startup() {
  m_start = m_get();
  m_end = m_endFunction(m_start);
  // Take the short way round: q and -q are the same rotation.
  if (glm::dot(m_start, m_end) < 0.0F) m_end = -m_end;
}

void QuaternionTween::Seek(int loop, double loopTime) {
  const float e = Progress(loop, loopTime);
  if (e == 0.0F)
    m_set(m_start);
  else if (e == 1.0F)
    m_set(m_end);
  else
    m_set(glm::normalize(glm::slerp(m_start, m_end, e)));
}

void EulerTween::Startup() {
  m_startRotation = m_get();
  m_start = QuaternionToEuler(m_startRotation);
  const Vector3 end = relative ? m_start + m_endSetting : m_endSetting;
  m_change = end - m_start;
  m_endRotation = EulerToQuaternion(end);
}

void EulerTween::Seek(int loop, double loopTime) {
  const float e = Progress(loop, loopTime);
  // With a start angle of 10 and a change of 90, loop 2 has base 190, and e = 0.5 gives 235.
  const bool incremental = loopType == LoopType::Incremental && loop > 0;
  const Vector3 base = incremental ? m_start + m_change * static_cast<float>(loop) : m_start;
  if (e == 0.0F && !incremental)
    m_set(m_startRotation);
  else if (e == 1.0F && !incremental)
    m_set(m_endRotation);
  else
    m_set(EulerToQuaternion(base + m_change * e));
}

// At least one swing is kept, since a vibrato of 0 would make the sine zero throughout.
PunchTween::PunchTween(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 punch,
                       int vibrato, float elasticity, double seconds)
    : TweenCore(seconds),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_punch(punch),
      m_vibrato(std::max(1, vibrato)),
      m_elasticity(std::clamp(elasticity, 0.0F, 1.0F)) {}

void PunchTween::Seek(int loop, double loopTime) {
  const float e = Progress(loop, loopTime);
  // Progress that an ease pushes outside 0 to 1 also lands on the start.
  if (e <= 0.0F || e >= 1.0F) {
    m_set(m_start);
    return;
  }
  // With vibrato 2, e = 0.25 gives 0.75 of the punch, and e = 0.75 gives -0.25 before elasticity
  // scales it.
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(m_vibrato) * e) * (1.0F - e);
  if (swing < 0.0F) swing *= m_elasticity;
  m_set(m_start + m_punch * swing);
}

PathTween::PathTween(std::function<Vector3()> get, std::function<void(const Vector3&)> set, std::vector<Vector3> points,
                     const PathOptions& options, double seconds)
    : TweenCore(seconds),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_waypoints(std::move(points)),
      m_options(options) {
  relative = options.relative;
}

void PathTween::Startup() {
  const Vector3 start = m_get();
  std::vector<Vector3> points;
  points.reserve(m_waypoints.size() + 1);
  points.push_back(start);
  for (const Vector3& p : m_waypoints) points.push_back(relative ? start + p : p);
  m_path.emplace(std::move(points), m_options.closed, m_options.resolution);
}

void PathTween::Seek(int loop, double loopTime) {
  const float e = Progress(loop, loopTime);
  const auto& points = m_path->Points();
  // Incremental loops of an open path go on from its end.
  Vector3 offset{0.0F};
  // For points running from x = 0 to x = 5, loop 2 is shifted by 10.
  if (loopType == LoopType::Incremental && !m_options.closed && loop > 0)
    offset = (points.back() - points.front()) * static_cast<float>(loop);
  m_set(m_path->PointAt(e) + offset);
}

}  // namespace Velmora::Engine
