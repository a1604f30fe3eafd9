/*
 * Runs a smooth curve through the waypoints and lets callers address it by world distance. The
 * spline parameter does not advance evenly with distance, so RefreshTable samples the curve into
 * running lengths and Locate searches them to turn a distance into a segment and a parameter. The
 * Evaluate methods take that place to a local position or tangent and then through the object's
 * transform. Setters only raise m_revision; the table is rebuilt at the next query that needs it.
 */
#include "engine/camera/SmoothPath.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Velmora::Engine {

namespace {
constexpr int kSamplesPerSegment = 32;
}

void SmoothPath::SetWaypoints(std::vector<Waypoint> points) {
  waypoints = std::move(points);
  ++m_revision;
}

void SmoothPath::SetLooped(bool value) {
  looped = value;
  ++m_revision;
}

int SmoothPath::SegmentCount() const {
  const int n = static_cast<int>(waypoints.size());
  if (n < 2) return 0;
  // A loop has one more segment, from the last waypoint back to the first.
  return looped ? n : n - 1;
}

const Waypoint& SmoothPath::PointAt(int index) const {
  const int n = static_cast<int>(waypoints.size());
  // The remainder of a negative index is negative in C++, hence the second step: with 4 waypoints,
  // -1 gives -1, then 3. The list must not be empty.
  return waypoints[static_cast<size_t>(((index % n) + n) % n)];
}

// Waypoint `index`, with mirrored points past the ends of an open path.
Vector3 SmoothPath::ControlPoint(int index) const {
  const int n = static_cast<int>(waypoints.size());
  if (looped) return PointAt(index).position;
  // Continues the first segment backwards, so waypoints at x = 0 and x = 2 give a point at -2.
  // This needs two waypoints, which the callers check first.
  if (index < 0) return 2.0F * waypoints[0].position - waypoints[1].position;
  if (index >= n)
    return 2.0F * waypoints[static_cast<size_t>(n - 1)].position - waypoints[static_cast<size_t>(n - 2)].position;
  return waypoints[static_cast<size_t>(index)].position;
}

// Catmull-Rom through the waypoints: every waypoint is on the path and the direction never jumps.
Vector3 SmoothPath::LocalPosition(Place place) const {
  const auto [p0, p1, p2, p3] = SegmentPoints(place.segment);
  const float t = place.t;
  // At t = 0 this reduces to p1 and at t = 1 to p2; p0 and p3 only shape the bend.
  return 0.5F * (2.0F * p1 + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * (t * t) +
                 (-p0 + 3.0F * p1 - 3.0F * p2 + p3) * (t * t * t));
}

Vector3 SmoothPath::LocalTangent(Place place) const {
  const auto [p0, p1, p2, p3] = SegmentPoints(place.segment);
  const float t = place.t;
  // The derivative of LocalPosition by t. It is half of p2 - p0 at the start and half of p3 - p1
  // at the end, which is what the next segment starts with. Its length is not 1.
  return 0.5F * ((p2 - p0) + 2.0F * (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t +
                 3.0F * (-p0 + 3.0F * p1 - 3.0F * p2 + p3) * (t * t));
}

std::array<Vector3, 4> SmoothPath::SegmentPoints(int segment) const {
  return {ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1), ControlPoint(segment + 2)};
}

void SmoothPath::RefreshTable() const {
  const std::uint64_t version = GetTransform().Version();
  // The initial stamp differs from revision 0, so the first query always builds the table.
  if (version == m_tableVersion && m_revision == m_tableRevision) return;
  m_tableVersion = version;
  m_tableRevision = m_revision;
  m_lengths.clear();
  const int segments = SegmentCount();
  if (segments == 0) return;
  const Transform& t = GetTransform();
  m_lengths.reserve(static_cast<size_t>(segments) * kSamplesPerSegment + 1);
  Vector3 previous = t.TransformPoint(LocalPosition({0, 0.0F}));
  float total = 0.0F;
  m_lengths.push_back(0.0F);
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      // Points are measured after the transform, so the object's scale counts in the length. Three
      // segments give 97 entries, including the leading 0.
      const Vector3 p = t.TransformPoint(LocalPosition({s, static_cast<float>(k) / kSamplesPerSegment}));
      total += glm::length(p - previous);
      previous = p;
      m_lengths.push_back(total);
    }
  }
}

float SmoothPath::PathLength() const {
  RefreshTable();
  return m_lengths.empty() ? 0.0F : m_lengths.back();
}

float SmoothPath::StandardizeDistance(float distance) const {
  const float length = PathLength();
  if (length <= 0.0F) return 0.0F;
  // On a loop the full length is the same place as 0, so it is reported as the start.
  if (looped) return Repeat(distance, length) == length ? 0.0F : Repeat(distance, length);
  return std::clamp(distance, 0.0F, length);
}

SmoothPath::Place SmoothPath::Locate(float distance) const {
  RefreshTable();
  if (m_lengths.size() < 2) return {};
  const float d = StandardizeDistance(distance);
  // Finds the first entry beyond d. At the end of the path there is none, and the clamp below
  // falls back to the last interval.
  const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), d);
  size_t upper = static_cast<size_t>(it - m_lengths.begin());
  upper = std::clamp<size_t>(upper, 1, m_lengths.size() - 1);
  const float a = m_lengths[upper - 1];
  const float b = m_lengths[upper];
  // Coinciding samples give an interval of no length, which must not be divided by.
  const float within = b > a ? (d - a) / (b - a) : 0.0F;
  const float sample = static_cast<float>(upper - 1) + std::clamp(within, 0.0F, 1.0F);
  const int segments = SegmentCount();
  // Entries are 32 to a segment: a quarter of the way from entry 40 to 41 is sample 40.25, which
  // is segment 1 at t of about 0.258.
  int segment = static_cast<int>(sample / kSamplesPerSegment);
  float t = sample / kSamplesPerSegment - static_cast<float>(segment);
  // The very end falls on the start of a segment that does not exist; with three segments, sample
  // 96 becomes segment 2 at t = 1.
  if (segment >= segments) {
    segment = segments - 1;
    t = 1.0F;
  }
  return {segment, t};
}

Vector3 SmoothPath::EvaluatePosition(float distance) const {
  const Transform& t = GetTransform();
  if (waypoints.empty()) return t.Position();
  if (waypoints.size() == 1) return t.TransformPoint(waypoints.front().position);
  return t.TransformPoint(LocalPosition(Locate(distance)));
}

Vector3 SmoothPath::EvaluateTangent(float distance) const {
  const Transform& t = GetTransform();
  if (waypoints.size() < 2) return t.Forward();
  const Vector3 tangent = t.TransformVector(LocalTangent(Locate(distance)));
  // Repeated waypoints can leave no direction to normalise, so the object's forward is used.
  return glm::length(tangent) > 1e-6F ? glm::normalize(tangent) : t.Forward();
}

Quaternion SmoothPath::EvaluateOrientation(float distance) const {
  const Transform& t = GetTransform();
  const Vector3 forward = EvaluateTangent(distance);
  float roll = 0.0F;
  if (waypoints.size() == 1) roll = waypoints.front().roll;
  if (waypoints.size() >= 2) {
    const Place place = Locate(distance);
    // Roll follows the spline parameter, not distance, and takes no shorter way round: from 350 to
    // 10 it passes 180. PointAt wraps, so a loop's last segment blends into the first waypoint's
    // roll.
    roll = Lerp(PointAt(place.segment).roll, PointAt(place.segment + 1).roll, place.t);
  }
  // The right-hand rotation applies first: face along the path, then roll about that direction.
  return glm::angleAxis(roll * Deg2Rad, forward) * LookRotation(forward, t.Up());
}

void SmoothPath::Describe(Fields<SmoothPath>& f) {
  f.Field("waypoints", &SmoothPath::waypoints).Field("looped", &SmoothPath::looped);
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::SmoothPath, "SmoothPath");
