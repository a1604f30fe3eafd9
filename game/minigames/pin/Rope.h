// The rope that ties the girl; unlocked on the clear (it falls off her).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class Rope final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Animator> m_Animator;

  // Sets the animator trigger "unlock".
  void Unlock();

  static void Describe(Engine::Fields<Rope>& f) { f.Field("m_Animator", &Rope::m_Animator); }
};

}  // namespace Velmora::Game::Pin
