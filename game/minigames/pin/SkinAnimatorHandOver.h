// A figure's skin builds its model (and so its animator) after the figure wakes;
// the figure's physics takes that animator the first frame it exists.
#pragma once

#include "engine/core/Object.h"
#include "engine/rx/FrameStreams.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/SkinController.h"

namespace Velmora::Game::Pin {

// Owner has `m_SkinController` and `m_CharacterPhysics` refs, read each frame so a
// skin replaced before its model loaded is the one asked.
template <class Owner>
void HandSkinAnimatorToPhysics(Owner& owner) {
  Engine::Ref<Owner> self = &owner;
  Engine::EveryUpdate()
      .Where([self](int) { return self && self->m_SkinController && self->m_SkinController->GetAnimator(); })
      .First()
      .Subscribe([self](int) {
        if (self && self->m_CharacterPhysics)
          self->m_CharacterPhysics->m_Animator = self->m_SkinController->GetAnimator();
      })
      .AddTo(owner);
}

}  // namespace Velmora::Game::Pin
