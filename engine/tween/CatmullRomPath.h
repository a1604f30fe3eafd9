// A smooth path through points (a Catmull-Rom spline), walked by distance:
// a fraction of its length maps to the point that far along it, so a tween
// along it moves at an even speed. Depends on engine/core/Math.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

class CatmullRomPath {
 public:
  // `resolution`: samples per segment used to measure it (at least 1).
  CatmullRomPath(std::vector<Vector3> points, bool closed, int resolution);

  float Length() const { return m_lengths.empty() ? 0.0F : m_lengths.back(); }
  // The point at `fraction` (0..1) of the length; the first and last points exactly at 0 and 1.
  Vector3 PointAt(float fraction) const;
  // The point at parameter `t` (0..1) of segment `segment` (from point `segment` to the next).
  Vector3 Evaluate(int segment, float t) const;
  int SegmentCount() const { return m_segments; }
  const std::vector<Vector3>& Points() const { return m_points; }

 private:
  Vector3 Control(int index) const;

  std::vector<Vector3> m_points;
  bool m_closed = false;
  int m_resolution = 10;
  int m_segments = 0;
  std::vector<float> m_lengths;  // cumulative length at each sample
};

}  // namespace Velmora::Engine
