// A smooth path through waypoints (positions in the path object's frame, with
// a roll in degrees about the direction of travel), open or looped. Places on
// it are measured in world distance from the first waypoint: the path gives
// its length and the position and orientation at a distance (forward along
// the path, up from the path object's up turned by the roll).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

struct Waypoint {
  Vector3 position{0.0F, 0.0F, 0.0F};
  float roll = 0.0F;
  static void Describe(Fields<Waypoint>& f) { f.Field("position", &Waypoint::position).Field("roll", &Waypoint::roll); }
};

class SmoothPath final : public Component {
 public:
  const std::vector<Waypoint>& Waypoints() const { return waypoints; }
  void SetWaypoints(std::vector<Waypoint> points);
  bool Looped() const { return looped; }
  void SetLooped(bool value);

  float PathLength() const;
  // A distance brought onto the path: wrapped when looped, else clamped to 0..length.
  float StandardizeDistance(float distance) const;
  Vector3 EvaluatePosition(float distance) const;
  // Unit direction of travel (forward when the path has fewer than two waypoints).
  Vector3 EvaluateTangent(float distance) const;
  Quaternion EvaluateOrientation(float distance) const;

  static void Describe(Fields<SmoothPath>& f);

 private:
  // Where a distance lies: segment index and the spline parameter inside it.
  struct Place {
    int segment = 0;
    float t = 0.0F;
  };
  int SegmentCount() const;
  const Waypoint& PointAt(int index) const;
  Vector3 ControlPoint(int index) const;
  // The four control points of a segment.
  std::array<Vector3, 4> SegmentPoints(int segment) const;
  Vector3 LocalPosition(Place place) const;
  Vector3 LocalTangent(Place place) const;
  Place Locate(float distance) const;
  void RefreshTable() const;

  std::vector<Waypoint> waypoints;
  bool looped = false;
  // Arc length at evenly spaced spline parameters, rebuilt when the path or its transform changes.
  mutable std::vector<float> m_lengths;
  mutable std::uint64_t m_tableVersion = ~0ULL;
  mutable std::uint64_t m_tableRevision = ~0ULL;
  std::uint64_t m_revision = 0;
};

}  // namespace Velmora::Engine
