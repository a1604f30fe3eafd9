// Math types of the engine: vectors, quaternions, colours and the Euler convention.
// The world is left-handed as the content is authored: +X right, +Y up, +Z forward.
// Euler angles are degrees applied Z, then X, then Y (roll, pitch, yaw).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <string>
#include <string_view>

namespace Velmora::Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 Zero{0.0F, 0.0F, 0.0F};
inline constexpr Vector3 One{1.0F, 1.0F, 1.0F};
inline constexpr Vector3 Up{0.0F, 1.0F, 0.0F};
inline constexpr Vector3 Down{0.0F, -1.0F, 0.0F};
inline constexpr Vector3 Right{1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Left{-1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Forward{0.0F, 0.0F, 1.0F};
inline constexpr Vector3 Back{0.0F, 0.0F, -1.0F};
}  // namespace Vectors

inline constexpr float Deg2Rad = 0.017453292519943295F;
inline constexpr float Rad2Deg = 57.29577951308232F;

// Identity quaternion (glm's default constructor leaves it uninitialised).
inline Quaternion QuaternionIdentity() { return Quaternion(1.0F, 0.0F, 0.0F, 0.0F); }

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
// Euler angles in degrees, each in [0, 360), of a rotation (inverse of EulerToQuaternion).
Vector3 QuaternionToEuler(const Quaternion& rotation);
// Rotation whose forward (+Z) looks along `forward` with `up` as close to up as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::Up);
// The shortest rotation taking direction `from` onto direction `to` (half a turn about an axis
// across `from` when they are opposite; the identity when either is zero).
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Angle in degrees between two rotations.
float AngleBetween(const Quaternion& a, const Quaternion& b);

float Clamp01(float value);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);
// Angle difference in degrees in [-180, 180].
float DeltaAngle(float current, float target);
float Repeat(float t, float length);

struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0F) : r(red), g(green), b(blue), a(alpha) {}

  // Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
  static bool TryParseHex(std::string_view text, Color& out);
  std::string ToHex() const;
  static Color Lerp(const Color& a, const Color& b, float t);
  bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Velmora::Engine
