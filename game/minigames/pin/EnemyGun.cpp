/*
 * Runs the gun enemy as a small state machine in which only Idle looks for targets. Update puts
 * what it sees into the BattleQueue and does not shoot by itself; the shot begins when PlayAttack
 * is called with a position. Entering Attack starts two timers, one that sends the bullet and one
 * that returns the gun to Idle. Thorns reach the queue by two routes: the detector's callback at
 * the moment of touch, and a check on each entry into Idle.
 */
#include "game/minigames/pin/EnemyGun.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/common/TagName.h"
#include "game/minigames/pin/AnyDetector.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/Searcher.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::EnemyGun, "EnemyGun")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;
using AnimState = CharacterPhysics::AnimatorState;

void EnemyGun::Start() {
  if (AnyDetector* detector = m_AnyDetector.Get()) detector->Setup([this](Collider& other) { OnAnyDetected(other); });
  // Entering Idle also queues a thorn that already lies within the detector when the stage starts.
  ChangeState(State::Idle);
}

void EnemyGun::PlayAttack(const Vector3& position) {
  // Stored before the state change, because the entry into Attack reads it at once to work out
  // facing and direction.
  m_AttackPos = position;
  ChangeState(State::Attack);
}

// Asks the physics for current overlaps instead of remembering touches, so a thorn that has since
// moved away is not reported. A missing or disabled detector collider gives null.
IPinObject* EnemyGun::TouchingThorn() const {
  const AnyDetector* detector = m_AnyDetector.Get();
  if (detector == nullptr) return nullptr;
  const Collider* touch = detector->GetGameObject().GetComponent<Collider>();
  if (touch == nullptr || !touch->IsActiveAndEnabled()) return nullptr;
  const Bounds bounds = touch->GetBounds();
  // The detector's bounds serve as an unrotated box over all layers, and trigger colliders are
  // included, so a thorn that is only a trigger is found too.
  for (Collider* other : Physics::OverlapBox(bounds.center, bounds.extents, QuaternionIdentity(), Physics::AllLayers,
                                             QueryTriggerInteraction::Collide)) {
    if (other != touch && other->GetGameObject().CompareTag(TagName::Thorn))
      if (IPinObject* thorn = PinObjectOf(other->GetGameObject())) return thorn;
  }
  return nullptr;
}

void EnemyGun::ChangeState(State state) {
  switch (state) {
    case State::Idle:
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
      // A thorn touched during the shot could not kill the gun then: it does now.
      if (IPinObject* thorn = TouchingThorn()) BattleQueue::Instance().Enque(this, thorn);
      break;
    case State::Attack: {
      const Vector3 muzzle = m_FirePosition ? m_FirePosition->Position() : GetTransform().Position();
      Vector3 diff = m_AttackPos - muzzle;
      if (physics != nullptr) {
        // Facing is taken from the sign of x alone; a target straight above or below makes the gun
        // face right.
        physics->Rotate(diff.x < 0.0F ? CharacterPhysics::Direction::Left : CharacterPhysics::Direction::Right);
        physics->StopMove();
        physics->SetAnimationState(AnimState::Attack);
      }
      diff.y = 0.0F;
      // The shot is kept level. From muzzle (0, 1, 0) to target (3, 2, 0) the difference (3, 1, 0)
      // becomes (3, 0, 0), so the direction is (1, 0, 0). With no horizontal distance there is
      // nothing to normalise, and Right stands in to avoid dividing by zero.
      const Vector3 direction = glm::length(diff) > 1e-6F ? glm::normalize(diff) : Vectors::Right;
      // Game time, like the death the shot stands for: both stand still while the game is paused.
      Ref<EnemyGun> self = this;
      // The direction is captured by value, so the bullet flies to where the target was when the
      // shot began, even if it moves in the 0.25 s before firing.
      Tweens::DelayedCall(
          FireSeconds,
          [self, direction] {
            if (self) self->Fire(direction);
          },
          TimeMode::Scaled)
          .SetLink(GetGameObject());
      // Going back through ChangeState matters: the entry into Idle makes the thorn check. A gun
      // that has died or been paused in the meantime keeps that state.
      Tweens::DelayedCall(
          AttackSeconds,
          [self] {
            if (self && self->m_State == State::Attack) self->ChangeState(State::Idle);
          },
          TimeMode::Scaled)
          .SetLink(GetGameObject());
      break;
    }
    case State::Dead:
      if (Collider* body = m_Collider.Get()) body->SetEnabled(false);
      if (physics != nullptr) {
        // With its collider off the body has nothing to rest on, so it is made kinematic to keep
        // gravity from pulling it through the floor.
        physics->SetKinematic(true);
        physics->StopMove();
        // Switched off before the death pose is set, so that the physics' automatic animation does
        // not replace it.
        physics->SetAutoAnimationEnabled(false);
        physics->SetAnimationState(AnimState::Dead);
      }
      Tweens::MoveBy(GetTransform(), {0.0F, 0.1F, 0.0F}, 0.5F).SetLink(GetGameObject());
      break;
    case State::Pause:
      if (physics != nullptr) physics->Pause();
      break;
  }
}

void EnemyGun::Fire(const Vector3& direction) {
  auto prefab = m_BulletPrefab.Get();
  if (!prefab) return;
  const Vector3 from = m_FirePosition ? m_FirePosition->Position() : GetTransform().Position();
  // The bullet covers 20 units in 2 s, which is 10 units per second. Fired to the right from x =
  // 1, it ends at x = 21.
  const Vector3 to = from + direction * BulletRange;
  GameObject* bullet = Instantiate(*prefab, from, QuaternionIdentity());
  if (bullet == nullptr) return;
  bullet->GetTransform().LookAt(to);
  // Only a picture of the shot: the victim's death comes from the fight rules, timed to it.
  Ref<GameObject> shot = bullet;
  Tweens::Move(bullet->GetTransform(), to, BulletSeconds).SetEase(Ease::Linear).OnComplete([shot] {
    if (shot) Destroy(shot.Get());
  });
}

void EnemyGun::Update() {
  switch (m_State) {
    case State::Idle: {
      CharacterPhysics* physics = m_CharacterPhysics.Get();
      Searcher* searcher = m_Searcher.Get();
      if (physics == nullptr || searcher == nullptr || !physics->IsGrounded()) break;
      Vector3 seen = Vectors::Zero;
      // Never while the girl is the first thing in sight on either side.
      if (searcher->Search(seen, TagName::Vip)) break;
      BattleQueue& queue = BattleQueue::Instance();
      if (searcher->Search(seen, TagName::Player)) {
        // The search yields only a position, so the boy himself comes from the queue. While the
        // gun stays Idle with him in view, a pair is added on every frame.
        queue.Enque(this, queue.GetBodyguard());
        break;
      }
      IPinObject* enemy = nullptr;
      // This overload returns the object itself, which is needed because a stage can hold several
      // enemies and the queue keeps no reference to them.
      if (searcher->Search(enemy, TagName::Enemy) && enemy != nullptr) queue.Enque(this, enemy);
      break;
    }
    case State::Attack:
    case State::Dead:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
}

// Queues the thorn whatever state the gun is in. CanDie holds only in Idle, which is why the entry
// into Idle looks for thorns again.
void EnemyGun::OnAnyDetected(Collider& other) {
  if (other.GetGameObject().CompareTag(TagName::Thorn))
    BattleQueue::Instance().Enque(this, PinObjectOf(other.GetGameObject()));
}

void EnemyGun::Describe(Fields<EnemyGun>& f) {
  f.Field("m_CharacterPhysics", &EnemyGun::m_CharacterPhysics)
      .Field("m_Searcher", &EnemyGun::m_Searcher)
      .Field("m_AnyDetector", &EnemyGun::m_AnyDetector)
      .Field("m_Collider", &EnemyGun::m_Collider)
      .Field("m_BulletPrefab", &EnemyGun::m_BulletPrefab)
      .Field("m_FirePosition", &EnemyGun::m_FirePosition);
}

}  // namespace Velmora::Game::Pin
