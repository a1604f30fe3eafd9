/*
 * Builds a Catmull-Rom curve through the points and lets it be walked by distance rather than by
 * raw parameter. The constructor samples each segment with Evaluate and stores running chord
 * lengths in m_lengths. PointAt searches that table for a distance, then turns the sample position
 * back into a segment and parameter for Evaluate.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Velmora::Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, bool closed, int resolution)
    : m_points(std::move(points)), m_closed(closed && m_points.size() > 2), m_resolution(std::max(1, resolution)) {
  const int n = static_cast<int>(m_points.size());
  // Must be set before the sampling loop, since Evaluate returns the first point while it is 0.
  // Four points give 3 segments open, 4 closed.
  m_segments = n < 2 ? 0 : (m_closed ? n : n - 1);
  m_lengths.reserve(static_cast<size_t>(m_segments) * static_cast<size_t>(m_resolution) + 1);
  m_lengths.push_back(0.0F);
  Vector3 previous = n > 0 ? m_points.front() : Vectors::Zero;
  for (int s = 0; s < m_segments; ++s) {
    for (int j = 1; j <= m_resolution; ++j) {
      const Vector3 p = Evaluate(s, static_cast<float>(j) / static_cast<float>(m_resolution));
      m_lengths.push_back(m_lengths.back() + glm::length(p - previous));
      previous = p;
    }
  }
}

Vector3 CatmullRomPath::Control(int index) const {
  const int n = static_cast<int>(m_points.size());
  // The second modulo wraps negative indices: with 4 points, -1 becomes 3.
  if (m_closed) return m_points[static_cast<size_t>(((index % n) + n) % n)];
  // Past the ends, mirror the neighbouring point so the path leaves its ends straight.
  if (index < 0) return 2.0F * m_points.front() - m_points[1];
  if (index >= n) return 2.0F * m_points.back() - m_points[static_cast<size_t>(n - 2)];
  return m_points[static_cast<size_t>(index)];
}

Vector3 CatmullRomPath::Evaluate(int segment, float t) const {
  if (m_segments == 0) return m_points.empty() ? Vectors::Zero : m_points.front();
  const Vector3 p0 = Control(segment - 1);
  const Vector3 p1 = Control(segment);
  const Vector3 p2 = Control(segment + 1);
  const Vector3 p3 = Control(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet at the points.
  return 0.5F * ((2.0F * p1) + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                 (3.0F * p1 - p0 - 3.0F * p2 + p3) * t3);
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
  if (m_points.empty()) return Vectors::Zero;
  if (fraction <= 0.0F || m_segments == 0) return m_points.front();
  if (fraction >= 1.0F) return m_closed ? m_points.front() : m_points.back();
  const float distance = fraction * Length();
  // The sample interval holding this distance, then the parameter within it.
  const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
  // At least 1, so that upper - 1 is valid; at most the last entry, as upper_bound returns the end
  // when all lengths are 0.
  const int upper = std::clamp(static_cast<int>(it - m_lengths.begin()), 1, static_cast<int>(m_lengths.size()) - 1);
  const float a = m_lengths[static_cast<size_t>(upper - 1)];
  const float b = m_lengths[static_cast<size_t>(upper)];
  const float within = b > a ? (distance - a) / (b - a) : 0.0F;
  const float sample = static_cast<float>(upper - 1) + within;
  // With resolution 10, sample 13.5 is segment 1 at t = 0.35. The cap keeps a sample at the very
  // end in the last segment, at t = 1.
  const int segment = std::min(static_cast<int>(sample) / m_resolution, m_segments - 1);
  const float t = (sample - static_cast<float>(segment * m_resolution)) / static_cast<float>(m_resolution);
  return Evaluate(segment, std::clamp(t, 0.0F, 1.0F));
}

}  // namespace Velmora::Engine
