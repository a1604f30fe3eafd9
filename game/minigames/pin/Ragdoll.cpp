/*
 * Switches the bodies under an object from kinematic to loose and back. Awake gathers the bodies
 * and colliders that Enable and Disable work on, so it has to run before either of them.
 */
#include "game/minigames/pin/Ragdoll.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Ragdoll, "Ragdoll")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

void Ragdoll::Awake() {
  m_Rigidbodies.clear();
  m_Colliders.clear();
  for (Rigidbody* body : GetGameObject().GetComponentsInChildren<Rigidbody>(true)) {
    m_Rigidbodies.emplace_back(body);
    body->SetIsKinematic(true);
    if (Collider* collider = body->GetGameObject().GetComponent<Collider>()) {
      collider->SetEnabled(false);
      m_Colliders.emplace_back(collider);
    }
  }
}

void Ragdoll::Enable(const Vector3& velocity) {
  if (m_bEnabled) return;
  if (Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
  for (auto& collider : m_Colliders)
    if (collider) collider->SetEnabled(true);
  for (auto& body : m_Rigidbodies) {
    if (!body) continue;
    body->SetIsKinematic(false);
    // An impulse changes velocity by itself divided by the mass, so scaling by mass gives all
    // bones the same start: at velocity 3, masses 2 and 0.5 get impulses 6 and 1.5.
    body->AddForce(velocity * body->Mass(), ForceMode::Impulse);
  }
  m_bEnabled = true;
}

void Ragdoll::Disable() {
  for (auto& body : m_Rigidbodies)
    if (body) body->SetIsKinematic(true);
  m_bEnabled = false;
}

}  // namespace Velmora::Game::Pin
