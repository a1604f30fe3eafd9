/*
 * Drives a figure as a small state machine that advances on the physics step. Other code asks for
 * a state through MoveToTheEnd, StopMove, Pause, Freeze or Die; FixedUpdate then probes the
 * ground, moves the body, and switches to Fall and back. The obstacle detector's callback only
 * raises m_bForwardHit, which the next walking step on the ground consumes. m_StateBefore carries
 * the state to resume after a fall, and Dead is final: these requests return early once it is set.
 */
#include "game/minigames/pin/CharacterPhysics.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/minigames/pin/ObstacleDetector.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::CharacterPhysics, "CharacterPhysics")

namespace Velmora::Game::Pin {

using Engine::Vector3;

Vector3 CharacterPhysics::DIRECTION_MAP(Direction direction) {
  switch (direction) {
    case Direction::Right:
      return {0.0F, -90.0F, 0.0F};
    case Direction::Left:
      return {0.0F, 90.0F, 0.0F};
  }
  throw std::invalid_argument("direction");
}

const char* ToString(CharacterPhysics::State state) {
  // A negative value wraps to a huge index here, so the one comparison below covers both ends of
  // the range.
  const auto index = static_cast<size_t>(state);
  const auto& names = Engine::EnumNames<CharacterPhysics::State>::names;
  return index < names.size() ? names[index] : "?";
}

void CharacterPhysics::SetAnimationState(AnimatorState state) {
  if (Engine::Animator* animator = m_Animator.Get()) animator->SetInteger("state", static_cast<int>(state));
}

// Lets an owner hold its own pose: with the flag off, state changes still happen but no longer
// reach the animator.
void CharacterPhysics::AutoAnimate(AnimatorState state) {
  if (m_bAutoAnimation) SetAnimationState(state);
}

void CharacterPhysics::ChangeState(State state) {
  // A dead figure never changes state again.
  if (m_State == State::Dead) return;
  switch (state) {
    case State::Idle:
    case State::Move:
    case State::Fall:
    case State::Freeze:
    case State::Dead:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
  // Written only after the check above, so a rejected value leaves both fields as they were.
  m_StateBefore = m_State;
  m_State = state;
  switch (state) {
    case State::Idle:
    case State::Pause:
      AutoAnimate(AnimatorState::Idle);
      break;
    case State::Move:
      AutoAnimate(AnimatorState::Move);
      Rotate(m_Direction);
      break;
    case State::Fall:
      AutoAnimate(AnimatorState::Fall);
      break;
    case State::Freeze:
      if (Engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetVelocity(Engine::Vectors::Zero);
        body->SetAngularVelocity(Engine::Vectors::Zero);
      }
      break;
    case State::Dead:
      break;
  }
}

// Has no guard of its own, so callers must rule out Dead first.
void CharacterPhysics::SetStateQuietly(State state) {
  m_StateBefore = m_State;
  m_State = state;
}

void CharacterPhysics::MoveToTheEnd(Direction direction) {
  m_Direction = direction;
  ChangeState(State::Move);
}

void CharacterPhysics::StopMove() {
  if (m_State == State::Dead) return;
  SetStateQuietly(State::Idle);
  // Writes the Idle pose at once, so a caller that wants another pose must set it after StopMove.
  AutoAnimate(AnimatorState::Idle);
}

void CharacterPhysics::Pause() {
  if (m_State == State::Dead) return;
  SetStateQuietly(State::Pause);
  AutoAnimate(AnimatorState::Idle);
}

void CharacterPhysics::Die() {
  if (m_State == State::Dead) return;
  SetStateQuietly(State::Dead);
}

void CharacterPhysics::Rotate(Direction direction) {
  if (Engine::Rigidbody* body = m_Rigidbody.Get())
    body->SetRotation(Engine::EulerToQuaternion(DIRECTION_MAP(direction)));
}

void CharacterPhysics::SetAnimationEnabled(bool enabled) {
  if (Engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(enabled);
}

void CharacterPhysics::SetKinematic(bool kinematic) {
  if (Engine::Rigidbody* body = m_Rigidbody.Get()) body->SetIsKinematic(kinematic);
}

bool CharacterPhysics::CheckGround() const {
  // The sphere's centre travels from 0.3 above the feet down to their level, so its lowest point
  // goes from 0.1 above to 0.2 below: ground up to 0.2 under the feet still counts.
  const Vector3 origin = GetTransform().Position() + Vector3(0.0F, GroundProbeHeight, 0.0F);
  return Engine::Physics::SphereCast(origin, GroundProbeRadius, Engine::Vectors::Down, GroundProbeDistance,
                                     Engine::Physics::DefaultRaycastLayers)
      .has_value();
}

void CharacterPhysics::Start() {
  if (ObstacleDetector* detector = m_ObstacleDetector.Get()) detector->Setup([this] { OnObstacleEnter(); });
  // Known from the start, so that a figure standing on the ground is not taken
  // for a falling one in a frame that runs before the first physics step.
  m_bGrounded = CheckGround();
  if (m_State == State::Dead) return;
  SetStateQuietly(State::Idle);
  AutoAnimate(AnimatorState::Idle);
}

void CharacterPhysics::FixedUpdate() {
  m_bGrounded = CheckGround();
  switch (m_State) {
    case State::Idle:
      if (!m_bGrounded) {
        SetStateQuietly(State::Fall);
        m_StateBefore = State::Idle;
        AutoAnimate(AnimatorState::Fall);
      }
      break;
    case State::Move:
      if (!m_bGrounded) {
        SetStateQuietly(State::Fall);
        AutoAnimate(AnimatorState::Fall);
      } else if (m_bForwardHit) {
        // Stops in front of the wall or pin.
        m_bForwardHit = false;
        SetStateQuietly(State::Idle);
        AutoAnimate(AnimatorState::Idle);
      } else if (Engine::Rigidbody* body = m_Rigidbody.Get()) {
        // At 2 units per second a physics step of 0.02 s gives 0.04 units. Only x is changed, so
        // the height that gravity and contacts gave the body is kept.
        const float step = MOVE_SPEED * Engine::Time::FixedDeltaTime();
        Vector3 position = body->Position();
        position.x += m_Direction == Direction::Left ? -step : step;
        body->SetPosition(position);
      }
      break;
    // ChangeState is used here, not the quiet setter, because a resumed walk needs its animation
    // and rotation set again. A figure that fell out of Move becomes Move on the landing step and
    // takes its first sideways step on the next.
    case State::Fall:
      // Walks on, or stands, as before the fall.
      if (m_bGrounded) ChangeState(m_StateBefore);
      break;
    case State::Freeze:
    case State::Dead:
    case State::Pause:
      break;
    default:
      throw std::invalid_argument("state");
  }
}

void CharacterPhysics::Describe(Engine::Fields<CharacterPhysics>& f) {
  f.Field("m_Animator", &CharacterPhysics::m_Animator)
      .Field("m_Rigidbody", &CharacterPhysics::m_Rigidbody)
      .Field("m_ObstacleDetector", &CharacterPhysics::m_ObstacleDetector)
      .Field("m_Direction", &CharacterPhysics::m_Direction)
      .Field("m_bAutoAnimation", &CharacterPhysics::m_bAutoAnimation);
}

}  // namespace Velmora::Game::Pin
