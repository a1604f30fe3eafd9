/*
 * Runs the boy as a state machine on top of CharacterPhysics. Awake creates his skin and hooks up
 * the detectors, Start picks the first state, and Update polls the physics for lost ground, a
 * landing or a stop and answers through ChangeState, which holds the entry action of each state.
 * m_Direction is the link between the two layers: it has to be set before Move is entered, because
 * StartMoving copies it into the physics. Touches change no state here; they go to the BattleQueue
 * as pairs.
 */
#include "game/minigames/pin/Bodyguard.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tween/Tweens.h"
#include "game/common/LayerName.h"
#include "game/common/TagName.h"
#include "game/minigames/pin/AnyDetector.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/PinDetector.h"
#include "game/minigames/pin/Ragdoll.h"
#include "game/minigames/pin/Searcher.h"
#include "game/minigames/pin/SkinAnimatorHandOver.h"
#include "game/minigames/pin/SkinController.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Bodyguard, "Bodyguard")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;
using AnimState = CharacterPhysics::AnimatorState;

// Only x counts. From x = 2, a point at x = 1.5 gives -0.5 and so Left; a point at x = 2 gives 0
// and so Right.
CharacterPhysics::Direction DirectionToward(const Vector3& from, const Vector3& point) {
  return point.x - from.x < 0.0F ? CharacterPhysics::Direction::Left : CharacterPhysics::Direction::Right;
}

// Pause (6) is the last valid index of the seven names; 7 gives "?", and so does a negative value,
// which the cast to size_t turns into a huge index.
const char* ToString(Bodyguard::State state) {
  const auto index = static_cast<size_t>(state);
  const auto& names = EnumNames<Bodyguard::State>::names;
  return index < names.size() ? names[index] : "?";
}

void Bodyguard::Awake() {
  for (auto& skin : m_BaseSkins)
    if (skin) skin->SetActive(false);
  // Without a prefab, or when no instance comes back, m_SkinController and m_Ragdoll stay empty;
  // the rest of the class copes with that.
  if (auto prefab = m_skinPrefab.Get()) {
    if (GameObject* skin = Instantiate(*prefab)) {
      if (SkinController* holder = skin->GetComponent<SkinController>()) {
        m_SkinController = holder;
        holder->Init(m_SkinParent.Get(), m_RuntimeAnimatorController.Get(), Layers::NameToLayer(LayerName::Player));
        holder->GetTransform().SetLocalEulerAngles({0.0F, 180.0F, 0.0F});
        m_Ragdoll = holder->ragdoll;
      } else {
        // An instance with no SkinController can't be initialised, so it is removed again instead
        // of being left in the scene.
        Destroy(skin);
      }
    }
  }
  // Has to come after the skin block, which fills m_Ragdoll; before it, this call would return
  // without doing anything.
  SetRagdollEnabled(false);
  if (PinDetector* detector = m_PinDetector.Get()) detector->Setup([this](const Vector3& point) { OnPinExit(point); });
  if (AnyDetector* detector = m_AnyDetector.Get()) detector->Setup([this](Collider& other) { OnAnyEnter(other); });
  HandSkinAnimatorToPhysics(*this);
}

// A waiting boy starts in Idle, but a pulled pin is not his only way out: Update also sends him
// walking once the Searcher sees the girl.
void Bodyguard::Start() { ChangeState(m_bWaitPin ? State::Idle : State::Move); }

void Bodyguard::SetRagdollEnabled(bool enabled) {
  Ragdoll* ragdoll = m_Ragdoll.Get();
  if (ragdoll == nullptr) return;
  if (enabled)
    ragdoll->Enable(Vectors::Zero);
  else
    ragdoll->Disable();
}

// The direction is written before the state, so that the walk begins with the new heading already
// in place.
void Bodyguard::StartMoving() {
  if (CharacterPhysics* physics = m_CharacterPhysics.Get()) {
    physics->m_Direction = m_Direction;
    physics->ChangeState(CharacterPhysics::State::Move);
  }
}

void Bodyguard::ChangeState(State state) {
  // Values are checked before anything is touched, so a bad one throws with m_State and the
  // physics unchanged.
  switch (state) {
    case State::Idle:
    case State::Move:
    case State::Fall:
    case State::Dance:
    case State::Dead:
    case State::Attack:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
  CharacterPhysics* physics = m_CharacterPhysics.Get();
  // A boy who lands with the girl in sight heads for her, whatever he would
  // have done. Only the landing states are redirected: a death, a dance or
  // the pause of a finished stage always take effect.
  if (m_State == State::Fall && (state == State::Idle || state == State::Move)) {
    Vector3 girl = Vectors::Zero;
    if (Searcher* searcher = m_Searcher.Get(); searcher != nullptr && searcher->Search(girl, TagName::Vip)) {
      m_Direction = DirectionToward(GetTransform().Position(), girl);
      // Drops an obstacle hit noted before the landing, which may belong to the direction he was
      // walking in earlier.
      if (physics != nullptr) physics->ResetForwardHit();
      m_State = State::Move;
      StartMoving();
      // Skips the normal entry below: a requested Idle must not overwrite the Move just set.
      return;
    }
  }
  m_State = state;
  switch (state) {
    case State::Idle:
      if (physics != nullptr) physics->SetAnimationState(AnimState::Idle);
      break;
    case State::Move:
      StartMoving();
      break;
    // There is nothing to start, as the physics engine does the falling. The state is still
    // needed, since the landing redirect above depends on m_State being Fall.
    case State::Fall:
      break;
    case State::Dance:
      if (physics != nullptr) {
        physics->StopMove();
        physics->SetAnimationState(AnimState::Dance);
      }
      Tweens::Rotate(GetTransform(), Vectors::Zero, DanceTurnSeconds).SetLink(GetGameObject());
      break;
    case State::Dead:
      if (physics != nullptr) {
        physics->SetAnimationState(AnimState::Dead);
        physics->Die();
      }
      break;
    case State::Attack: {
      if (physics != nullptr) {
        // Freezing takes the physics out of its Move state, so he stands still while the stab
        // plays.
        physics->ChangeState(CharacterPhysics::State::Freeze);
        physics->SetAnimationState(AnimState::Attack);
      }
      // He walks on after the stab, if nothing else has happened to him
      // meanwhile; the wait is game time, so it stands still while the game is paused.
      Ref<Bodyguard> self = this;
      // The state is tested again when the delay ends. If the stage is paused 0.3 s into the stab,
      // m_State is Pause at 0.5 s and the callback leaves him alone.
      Tweens::DelayedCall(
          AttackSeconds,
          [self] {
            if (self && self->m_State == State::Attack) self->ChangeState(State::Move);
          },
          TimeMode::Scaled)
          .SetLink(GetGameObject());
      break;
    }
    case State::Pause:
      if (physics != nullptr) physics->Pause();
      break;
  }
}

void Bodyguard::Update() {
  CharacterPhysics* physics = m_CharacterPhysics.Get();
  if (physics == nullptr) return;
  switch (m_State) {
    case State::Idle: {
      // Ground comes before sight: in the air he goes to Fall first, and the search for the girl
      // is made on landing.
      if (!physics->IsGrounded()) {
        ChangeState(State::Fall);
        break;
      }
      Vector3 girl = Vectors::Zero;
      if (Searcher* searcher = m_Searcher.Get(); searcher != nullptr && searcher->Search(girl, TagName::Vip)) {
        m_Direction = DirectionToward(GetTransform().Position(), girl);
        ChangeState(State::Move);
      }
      break;
    }
    case State::Move:
      // This test has to come first. A falling figure's physics is not in its Move state either,
      // so the other order would take a fall for a blocker and turn him round.
      if (!physics->IsGrounded()) {
        ChangeState(State::Fall);
      } else if (!physics->IsMoving()) {
        // Stopped by a pin or a wall: he paces back the other way.
        m_Direction = m_Direction == CharacterPhysics::Direction::Left ? CharacterPhysics::Direction::Right
                                                                       : CharacterPhysics::Direction::Left;
        // Entering Move from Move is intended: it runs StartMoving again, which is what hands the
        // reversed m_Direction to the physics.
        ChangeState(State::Move);
      }
      break;
    case State::Fall:
      // m_State is still Fall during this call, so with the girl in sight either choice becomes a
      // walk towards her. Otherwise he carries on with what the physics was doing.
      if (physics->IsGrounded()) ChangeState(physics->IsMoving() ? State::Move : State::Idle);
      break;
    case State::Dance:
    case State::Dead:
    case State::Attack:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
}

void Bodyguard::OnPinExit(const Vector3& point) {
  CharacterPhysics* physics = m_CharacterPhysics.Get();
  // A pin pulled while he is in the air is ignored, but m_bWaitPin stays set, so a later pin can
  // still start him.
  if (physics == nullptr || !physics->IsGrounded() || !m_bWaitPin) return;
  m_Direction = DirectionToward(GetTransform().Position(), point);
  ChangeState(State::Move);
  // Clearing the flag makes this a one-time start; pins pulled afterwards no longer steer him.
  m_bWaitPin = false;
}

void Bodyguard::OnAnyEnter(Collider& other) {
  const GameObject& object = other.GetGameObject();
  if (!object.CompareTag(TagName::Vip) && !object.CompareTag(TagName::Thorn) && !object.CompareTag(TagName::Enemy))
    return;
  // He is always the first of the pair, whoever ran into whom. What the meeting leads to is
  // decided when the pair is taken out.
  BattleQueue::Instance().Enque(this, PinObjectOf(object));
}

// m_State, m_Ragdoll and m_SkinController are left out because they are filled in at run time.
void Bodyguard::Describe(Fields<Bodyguard>& f) {
  f.Field("m_CharacterPhysics", &Bodyguard::m_CharacterPhysics)
      .Field("m_SkinParent", &Bodyguard::m_SkinParent)
      .Field("m_RuntimeAnimatorController", &Bodyguard::m_RuntimeAnimatorController)
      .Field("m_BaseSkins", &Bodyguard::m_BaseSkins)
      .Field("m_skinPrefab", &Bodyguard::m_skinPrefab)
      .Field("m_PinDetector", &Bodyguard::m_PinDetector)
      .Field("m_AnyDetector", &Bodyguard::m_AnyDetector)
      .Field("m_Searcher", &Bodyguard::m_Searcher)
      .Field("m_bWaitPin", &Bodyguard::m_bWaitPin)
      .Field("m_Direction", &Bodyguard::m_Direction);
}

}  // namespace Velmora::Game::Pin
