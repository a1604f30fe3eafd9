/*
 * Runs the knife enemy, who stands until he sees the girl or a pin near him is pulled, then walks
 * that way until his physics stops him. Both triggers store a point in m_MovePos and enter Move,
 * which uses it only to choose left or right. Back in Idle he searches again on the next frame, so
 * walking and looking alternate. Meeting the girl only queues a pair.
 */
#include "game/minigames/pin/EnemyKnife.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/LayerName.h"
#include "game/common/TagName.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/PinDetector.h"
#include "game/minigames/pin/Searcher.h"
#include "game/minigames/pin/VipDetector.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::EnemyKnife, "EnemyKnife")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;
using AnimState = CharacterPhysics::AnimatorState;

void EnemyKnife::Start() {
  if (PinDetector* detector = m_PinDetector.Get()) detector->Setup([this](const Vector3& point) { OnPinExit(point); });
  if (VipDetector* detector = m_VipDetector.Get()) detector->Setup([this](VIP& vip) { OnVipEnter(vip); });
  // Looked up once here; a negative result means there is no such layer, and the death entry then
  // leaves the layer as it is.
  m_DeadLayer = Layers::NameToLayer(LayerName::Dead);
  ChangeState(State::Idle);
}

void EnemyKnife::ChangeState(State state) {
  switch (state) {
    case State::Idle:
    case State::Move:
    case State::Attack:
    case State::Dead:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
  m_State = state;
  CharacterPhysics* physics = m_CharacterPhysics.Get();
  switch (state) {
    case State::Idle:
      if (physics != nullptr) physics->SetAnimationState(AnimState::Idle);
      break;
    case State::Move:
      // He walks until something stops him; reaching the point does not.
      if (physics != nullptr) physics->MoveToTheEnd(DirectionToward(GetTransform().Position(), m_MovePos));
      break;
    // Update does nothing in this state and no timer ends it, so he stays in the attack until a
    // pulled pin or another ChangeState call moves him on.
    case State::Attack:
      if (physics != nullptr) {
        physics->StopMove();
        physics->SetAnimationState(AnimState::Attack);
      }
      break;
    case State::Dead:
      if (m_DeadLayer >= 0) GetGameObject().SetLayer(m_DeadLayer);
      if (physics != nullptr) {
        physics->StopMove();
        // Comes before the death pose, so that the physics' automatic animation does not replace
        // it.
        physics->SetAutoAnimationEnabled(false);
        physics->SetAnimationState(AnimState::Dead);
      }
      Tweens::MoveBy(GetTransform(), {0.0F, DeathRise, 0.0F}, DeathRiseSeconds).SetLink(GetGameObject());
      break;
    case State::Pause:
      if (physics != nullptr) physics->Pause();
      break;
  }
}

void EnemyKnife::Update() {
  CharacterPhysics* physics = m_CharacterPhysics.Get();
  if (physics == nullptr) return;
  switch (m_State) {
    case State::Idle: {
      Vector3 girl = Vectors::Zero;
      // The ground test comes first, so he neither searches nor sets off while falling.
      if (physics->IsGrounded() && m_Searcher && m_Searcher->Search(girl, TagName::Vip)) {
        m_MovePos = girl;
        ChangeState(State::Move);
      }
      break;
    }
    case State::Move:
      // The physics leaves its Move state when he is blocked or loses his ground. Both lead to
      // Idle, where the ground test holds him until he has landed.
      if (!physics->IsMoving()) ChangeState(State::Idle);
      break;
    case State::Attack:
    case State::Dead:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
}

void EnemyKnife::OnPinExit(const Vector3& point) {
  // One already walking goes on its way; a dead or paused one stays as it is.
  if (m_State == State::Move || m_State == State::Dead || m_State == State::Pause) return;
  m_MovePos = point;
  ChangeState(State::Move);
}

// The argument is not needed, since the queue already holds the stage's girl.
void EnemyKnife::OnVipEnter(VIP&) { BattleQueue::Instance().EnqueVsVip(this); }

// m_MovePos, m_DeadLayer and m_State are not listed: they are set while the stage runs.
void EnemyKnife::Describe(Fields<EnemyKnife>& f) {
  f.Field("m_CharacterPhysics", &EnemyKnife::m_CharacterPhysics)
      .Field("m_PinDetector", &EnemyKnife::m_PinDetector)
      .Field("m_VipDetector", &EnemyKnife::m_VipDetector)
      .Field("m_Searcher", &EnemyKnife::m_Searcher);
}

}  // namespace Velmora::Game::Pin
