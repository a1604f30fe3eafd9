// A contact between two solid colliders as one side sees it: the other
// collider, its body and object, the contact points and the relative velocity.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0.0F, 0.0F, 0.0F};
  // Points from the other collider towards this one.
  Vector3 normal{0.0F, 0.0F, 0.0F};
  // Negative while the two overlap.
  float separation = 0.0F;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  Collision(Collider& self, Collider& other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity)
      : m_self(&self), m_other(&other), m_contacts(std::move(contacts)), m_relativeVelocity(relativeVelocity) {}

  // The other side of the contact.
  Collider& GetCollider() const { return *m_other; }
  GameObject& GetGameObject() const;
  Transform& GetTransform() const;
  // The other collider's body, or null when it has none.
  Rigidbody* GetRigidbody() const;
  // The collider of the side that receives this report.
  Collider& ThisCollider() const { return *m_self; }

  const std::vector<ContactPoint>& Contacts() const { return m_contacts; }
  int ContactCount() const { return static_cast<int>(m_contacts.size()); }
  const ContactPoint& GetContact(int index) const { return m_contacts.at(static_cast<size_t>(index)); }
  // The other side's velocity minus this side's (empty on exit reports).
  Vector3 RelativeVelocity() const { return m_relativeVelocity; }

 private:
  Collider* m_self;
  Collider* m_other;
  std::vector<ContactPoint> m_contacts;
  Vector3 m_relativeVelocity;
};

}  // namespace Velmora::Engine
