// A body the simulation moves: mass, gravity, velocity, angular velocity,
// drag, rotation and position constraints, forces and impulses (also at a
// point), and the kinematic flag (moved by the game, pushing dynamic bodies
// out of its way). The colliders on its object and on descendants without a
// body of their own make up its shape.
//
// The body and its object's transform stay in step both ways: moving the
// transform (or setting the body's position) places the body before the
// next step, and each step writes a dynamic body's pose back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace Velmora::Engine {

class PhysicsWorld;

// Axes the simulation may not move or turn the body along (flags; combine with |).
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1U << 1U,
  FreezePositionY = 1U << 2U,
  FreezePositionZ = 1U << 3U,
  FreezeRotationX = 1U << 4U,
  FreezeRotationY = 1U << 5U,
  FreezeRotationZ = 1U << 6U,
  FreezePosition = (1U << 1U) | (1U << 2U) | (1U << 3U),
  FreezeRotation = (1U << 4U) | (1U << 5U) | (1U << 6U),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

enum class ForceMode {
  Force,           // mass × distance / s², over one step
  Acceleration,    // distance / s², over one step, whatever the mass
  Impulse,         // mass × distance / s, at once
  VelocityChange,  // distance / s, at once, whatever the mass
};

class Rigidbody final : public Behaviour {
 public:
  float Mass() const { return mass; }
  void SetMass(float value);
  bool IsKinematic() const { return isKinematic; }
  // Switches between kinematic and dynamic, also while the game runs.
  void SetIsKinematic(bool value);
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  float Drag() const { return drag; }
  void SetDrag(float value);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  RigidbodyConstraints Constraints() const { return constraints; }
  void SetConstraints(RigidbodyConstraints value);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& value);
  // Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& value);
  // Inertia about the body's own axes, from its colliders (1, 1, 1 before they are known).
  Vector3 InertiaTensor() const;
  // The body's centre of mass in world space (its object's position).
  Vector3 WorldCenterOfMass() const;
  // Velocity of the body's material at a world point.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The body's pose is its object's: setting these moves the object at once.
  Vector3 Position() const;
  void SetPosition(const Vector3& value);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& value);
  void MovePosition(const Vector3& value) { SetPosition(value); }
  void MoveRotation(const Quaternion& value) { SetRotation(value); }

  // Forces and impulses act on dynamic bodies only (a kinematic body ignores them).
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // A number that stays the same for the body's life.
  std::uint64_t PhysicsId() const { return m_physicsId; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<Rigidbody>& f);

 private:
  friend class PhysicsWorld;
  struct PendingForce {
    Vector3 force{0.0F, 0.0F, 0.0F};
    Vector3 point{0.0F, 0.0F, 0.0F};
    ForceMode mode = ForceMode::Force;
    bool atPoint = false;
    bool torque = false;
  };
  void Changed();
  void ApplyForce(const PendingForce& f);

  float mass = 1.0F;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0F;
  float angularDrag = 0.05F;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // Kept while there is no simulated body yet, handed over when it is made.
  Vector3 m_velocity{0.0F, 0.0F, 0.0F};
  Vector3 m_angularVelocity{0.0F, 0.0F, 0.0F};
  std::vector<PendingForce> m_pending;
  std::uint64_t m_physicsId = 0;
  PhysicsWorld* m_physics = nullptr;
  btRigidBody* m_body = nullptr;  // owned by the physics world
};

// Read from data as a list of flag names (["FreezeRotationX", "FreezePositionZ"]), one name, or a number.
template <>
struct FieldCodec<RigidbodyConstraints> {
  static void Read(const Json& json, RigidbodyConstraints& out, ReadContext& ctx);
  static void Copy(const RigidbodyConstraints& s, RigidbodyConstraints& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine
