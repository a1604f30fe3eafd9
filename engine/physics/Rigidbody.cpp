/*
 * Carries what game code asks of a rigid body over to its Bullet body, and holds the request while
 * that body is missing. Setters store their field first and then report through Changed. Velocity
 * and force calls go through EnsureBody before they look at m_body; when it is still null, they
 * fall back on m_velocity, m_angularVelocity or m_pending. Pose is read from and written to the
 * object's transform, not to Bullet. The end of the file ties the settings to their names in data
 * and parses constraint flags.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"

namespace Velmora::Engine {

using namespace BulletConversions;

// With m_physics null this does nothing, but the caller has already stored the new value in its
// field.
void Rigidbody::Changed() {
  if (m_physics != nullptr) m_physics->BodyChanged(*this);
}

void Rigidbody::SetMass(float value) {
  mass = value;
  Changed();
}
void Rigidbody::SetIsKinematic(bool value) {
  // An unchanged value returns before BodyChanged; the other setters report every call.
  if (isKinematic == value) return;
  isKinematic = value;
  Changed();
}
void Rigidbody::SetUseGravity(bool value) {
  useGravity = value;
  Changed();
}
void Rigidbody::SetDrag(float value) {
  drag = value;
  Changed();
}
void Rigidbody::SetAngularDrag(float value) {
  angularDrag = value;
  Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints = value;
  Changed();
}

// Once m_body exists, Bullet holds the real value and m_velocity may be stale, since SetVelocity
// no longer writes it.
Vector3 Rigidbody::Velocity() const { return m_body != nullptr ? FromBullet(m_body->getLinearVelocity()) : m_velocity; }

void Rigidbody::SetVelocity(const Vector3& value) {
  if (m_physics != nullptr) m_physics->EnsureBody(*this);
  if (m_body != nullptr) {
    // The linear factor scales each axis, so a factor of (1, 0, 1) turns (3, 4, 5) into (3, 0, 5)
    // and a locked axis gains no speed. On a kinematic body with a Bullet body the value is
    // dropped.
    if (!isKinematic) m_body->setLinearVelocity(ToBullet(value) * m_body->getLinearFactor());
  } else {
    m_velocity = value;
  }
}

Vector3 Rigidbody::AngularVelocity() const {
  return m_body != nullptr ? FromBullet(m_body->getAngularVelocity()) : m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
  if (m_physics != nullptr) m_physics->EnsureBody(*this);
  if (m_body != nullptr) {
    if (!isKinematic) m_body->setAngularVelocity(ToBullet(value) * m_body->getAngularFactor());
  } else {
    m_angularVelocity = value;
  }
}

Vector3 Rigidbody::InertiaTensor() const {
  if (m_body == nullptr) return Vectors::One;
  const btVector3 inverse = m_body->getInvInertiaDiagLocal();
  // Bullet keeps inverse inertia, so 0.5 comes back as 2. An inverse of 0 marks an axis that
  // cannot be turned and is returned as 0 rather than dividing by zero.
  auto invert = [](float v) { return v == 0.0F ? 0.0F : 1.0F / v; };
  return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

Vector3 Rigidbody::WorldCenterOfMass() const { return GetTransform().Position(); }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Adds the spin's share, angular velocity × arm: turning at (0, 2, 0), a point 1 along x from
  // the centre gains (0, 0, -2).
  return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(const Vector3& value) { GetTransform().SetPosition(value); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::SetRotation(const Quaternion& value) { GetTransform().SetRotation(value); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { ApplyForce({force, {}, mode, false, false}); }
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  ApplyForce({force, worldPoint, mode, true, false});
}
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { ApplyForce({torque, {}, mode, false, true}); }

void Rigidbody::ApplyForce(const PendingForce& f) {
  // Dropped, not queued: a push on a kinematic body does not appear later when it turns dynamic.
  if (isKinematic) return;
  // A body just switched to dynamic is rebuilt first, so that the push reaches the new one.
  if (m_physics != nullptr) m_physics->EnsureBody(*this);
  // The push is queued as given, with its mode and world point, because mass scaling and the
  // offset are worked out only further down.
  if (m_body == nullptr) {
    // Not simulated yet (disabled or inactive): applied when the body is made.
    m_pending.push_back(f);
    return;
  }
  // Bullet takes only forces and impulses, so the two modes that ignore mass are multiplied by it
  // first: an Acceleration of 3 on mass 2 becomes a force of 6.
  const bool scaleByMass = f.mode == ForceMode::Acceleration || f.mode == ForceMode::VelocityChange;
  // Impulses change the velocity at once; forces add up in Bullet until the step integrates them.
  const bool instant = f.mode == ForceMode::Impulse || f.mode == ForceMode::VelocityChange;
  if (f.torque) {
    btVector3 torque = ToBullet(f.force);
    if (scaleByMass) {
      // Turn a wanted change of angular velocity into the torque that gives it.
      const btMatrix3x3& inverse = m_body->getInvInertiaTensorWorld();
      const btScalar det = inverse.determinant();
      // Inverting the inverse tensor gives the world inertia: with 0.5 on an axis, a wanted change
      // of 3 needs a torque of 6. A zero determinant has no inverse, so the value then goes on
      // unscaled.
      if (det != 0.0F) torque = inverse.inverse() * torque;
    }
    if (instant)
      m_body->applyTorqueImpulse(torque);
    else
      m_body->applyTorque(torque);
    return;
  }
  // The floor on mass keeps a zero or negative mass from cancelling or reversing the push.
  const btVector3 force = ToBullet(scaleByMass ? f.force * std::max(mass, 1e-4F) : f.force);
  // Bullet wants the arm from the centre of mass in world axes, not the point itself: (2, 1, 0)
  // with the centre at (2, 0, 0) gives (0, 1, 0).
  const btVector3 offset = ToBullet(f.point - WorldCenterOfMass());
  if (instant) {
    if (f.atPoint)
      m_body->applyImpulse(force, offset);
    else
      m_body->applyCentralImpulse(force);
  } else {
    if (f.atPoint)
      m_body->applyForce(force, offset);
    else
      m_body->applyCentralForce(force);
  }
}

void Rigidbody::OnEnable() { GetWorld().GetSystem<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (m_physics != nullptr) m_physics->RemoveBody(*this);
}

// The strings are the keys used in data, so renaming one breaks data that uses it. Velocities and
// queued forces are runtime state and are not listed.
void Rigidbody::Describe(Fields<Rigidbody>& f) {
  f.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints);
}

namespace {
struct ConstraintName {
  const char* name;
  RigidbodyConstraints value;
};
// Names are compared exactly, case included. The combined entries let one name set several bits.
constexpr ConstraintName kConstraintNames[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};
}  // namespace

// Takes a number, one name or a list of names. Every failure is reported through ctx and leaves
// `out` as it was.
void FieldCodec<RigidbodyConstraints>::Read(const Json& json, RigidbodyConstraints& out, ReadContext& ctx) {
  // Reports its own error before returning false, so callers just stop.
  auto byName = [&](const Json& item, RigidbodyConstraints& value) {
    if (!item.is_string()) {
      ctx.Error(std::string("expected a constraint name, found ") + JsonTypeName(item));
      return false;
    }
    for (const auto& entry : kConstraintNames) {
      if (item.get_ref<const std::string&>() == entry.name) {
        value = entry.value;
        return true;
      }
    }
    ctx.Error("unknown constraint \"" + item.get<std::string>() + "\"");
    return false;
  };
  // Negative numbers and fractions fall through to the list check and are reported there.
  if (json.is_number_unsigned() || (json.is_number_integer() && json.get<long long>() >= 0)) {
    const auto bits = json.get<std::uint32_t>();
    // FreezeAll covers bits 1 to 6 (126). 80 passes as FreezeRotationX (16) plus FreezeRotationZ
    // (64), while 1 is refused because no flag uses bit 0.
    if ((bits & ~static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll)) != 0U)
      return ctx.Error("unknown constraint bits in " + std::to_string(bits));
    out = static_cast<RigidbodyConstraints>(bits);
    return;
  }
  if (json.is_string()) {
    RigidbodyConstraints value = RigidbodyConstraints::None;
    if (byName(json, value)) out = value;
    return;
  }
  if (!json.is_array())
    return ctx.Error(std::string("expected a list of constraint names, found ") + JsonTypeName(json));
  // Gathered in a local so that a bad name midway leaves no half-read set in `out`. An empty list
  // gives None.
  RigidbodyConstraints combined = RigidbodyConstraints::None;
  for (const Json& item : json) {
    RigidbodyConstraints value = RigidbodyConstraints::None;
    if (!byName(item, value)) return;
    // FreezeRotationX (16) and FreezePositionZ (8) make 24; repeated names change nothing.
    combined = combined | value;
  }
  out = combined;
}

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::Rigidbody, "Rigidbody");
