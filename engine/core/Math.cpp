/*
 * Converts between Euler angles, quaternions and directions, and holds the scalar helpers and hex
 * colour conversion. The two Euler functions depend on each other: one fixes the rotation order,
 * the other reads angles from the matrix which that order produces. Directions too short to
 * normalise give the identity rotation.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>

namespace Velmora::Engine {

Quaternion EulerToQuaternion(const Vector3& e) {
  const Quaternion qx = glm::angleAxis(e.x * Deg2Rad, Vectors::Right);
  const Quaternion qy = glm::angleAxis(e.y * Deg2Rad, Vectors::Up);
  const Quaternion qz = glm::angleAxis(e.z * Deg2Rad, Vectors::Forward);
  // The rightmost factor acts first, giving Z, X, Y; a new order here would need new matrix
  // entries in QuaternionToEuler.
  return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 725 gives 5. Values within
  // 1e-4 of 360 snap to 0, so rounding noise around zero does not show as a full turn.
  float d = std::fmod(degrees, 360.0F);
  if (d < 0.0F) d += 360.0F;
  if (d >= 360.0F - 1e-4F) d = 0.0F;
  return d;
}
}  // namespace

Vector3 QuaternionToEuler(const Quaternion& q) {
  // R = Ry * Rx * Rz; read the matrix entries that isolate each angle.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  // The clamp matters because rounding can push the entry just past 1, where asin returns NaN.
  float x = std::asin(sinX);
  float y = 0.0F;
  float z = 0.0F;
  // Beyond about 89.2 degrees of pitch, the entries used for yaw and roll fade towards zero and
  // their ratio turns to noise.
  if (std::abs(sinX) < 0.9999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole remaining turn into Y.
    y = std::atan2(-m[0][2], m[0][0]);
    // At pitch 90 only yaw minus roll survives: (90, 50, 20) reads back as about (90, 30, 0), the
    // same rotation.
    z = 0.0F;
  }
  return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  if (glm::length(from) < 1e-6F || glm::length(to) < 1e-6F) return QuaternionIdentity();
  const Vector3 a = glm::normalize(from);
  const Vector3 b = glm::normalize(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the formula below would normalise a near-zero quaternion. Any axis
  // across the direction serves; Up replaces Right when the direction lies along Right.
  if (cosine < -0.999999F) {
    Vector3 axis = glm::cross(Vectors::Right, a);
    if (glm::length(axis) < 1e-6F) axis = glm::cross(Vectors::Up, a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const Vector3 axis = glm::cross(a, b);
  // This is the half-angle rotation before scaling: at 90 degrees w is 1 and the axis has length
  // 1, so w normalises to 0.707, the cosine of 45.
  return glm::normalize(Quaternion(1.0F + cosine, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < 1e-6F) return QuaternionIdentity();
  const Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  // An up vector that is zero or parallel to forward gives no sideways axis, so a world axis not
  // parallel to forward stands in.
  if (glm::length(r) < 1e-6F) {
    r = glm::cross(std::abs(f.y) < 0.99F ? Vectors::Up : Vectors::Forward, f);
  }
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(1.0F);
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // atan2 keeps its precision for nearly equal rotations, where acos does not.
  const Quaternion d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
  const float vectorPart = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // q and -q are the same rotation, so the absolute w keeps the result between 0 and 180.
  return 2.0F * std::atan2(vectorPart, std::abs(d.w)) * Rad2Deg;
}

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0F;
  return Clamp01((value - a) / (b - a));
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1.1754944e-38F * 8.0F);
}
// floor makes negatives wrap upwards: -30 with length 360 gives 330. The length must be positive.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0F, length); }
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0F);
  // Takes the short way round: from 10 to 350 gives 340, then -20. An exact half turn stays +180.
  if (delta > 180.0F) delta -= 360.0F;
  return delta;
}

bool Color::TryParseHex(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  unsigned value[4] = {0, 0, 0, 255};
  // i sits just before each digit pair, so i / 2 is the channel: in "#FF8000" the second pair,
  // "80", gives 128. Without a fourth pair alpha stays 255.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned v = 0;
    for (size_t k = 1; k <= 2; ++k) {
      const char c = text[i + k];
      v <<= 4U;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        return false;
    }
    value[i / 2] = v;
  }
  // Written only after every digit has parsed, so a failure leaves the caller's colour unchanged.
  out = Color(static_cast<float>(value[0]) / 255.0F, static_cast<float>(value[1]) / 255.0F,
              static_cast<float>(value[2]) / 255.0F, static_cast<float>(value[3]) / 255.0F);
  return true;
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits; 0.5 becomes 127.5 and rounds to 128, "80".
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255.0F)); };
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return buffer;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Velmora::Engine
