// The ragdoll switch of a skin: the bodies of the bones stay kinematic with
// their colliders off until the ragdoll is enabled, when they fall loose
// with a given velocity and the animator stops.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Game::Pin {

class Ragdoll final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<Engine::Ref<Engine::Collider>> m_Colliders;
  bool m_bEnabled = false;
  std::vector<Engine::Ref<Engine::Rigidbody>> m_Rigidbodies;

  void Enable(const Engine::Vector3& velocity);
  void Disable();
  bool IsEnabled() const { return m_bEnabled; }

  void Awake() override;

  static void Describe(Engine::Fields<Ragdoll>& f) { f.Field("m_Animator", &Ragdoll::m_Animator); }
};

}  // namespace Velmora::Game::Pin
