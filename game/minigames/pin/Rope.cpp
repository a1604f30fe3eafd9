/*
 * Fires one animator trigger when the rope is released, and does nothing without an animator.
 */
#include "game/minigames/pin/Rope.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Rope, "Rope")

namespace Velmora::Game::Pin {

void Rope::Unlock() {
  if (Engine::Animator* animator = m_Animator.Get()) animator->SetTrigger("unlock");
}

}  // namespace Velmora::Game::Pin
