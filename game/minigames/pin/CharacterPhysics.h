// How every figure of the pin puzzle moves: it stands on a real rigid body,
// walks left or right at a fixed speed while there is ground under it, falls
// when the ground is gone (a pulled pin), lands and carries on as before, and
// stops in front of a wall or a pin its obstacle detector sees. It shows its
// state through the animator's integer parameter "state".
//
// Gravity and collisions are the physics engine's: this component only moves
// the body sideways on each physics step and checks the ground with a sphere
// cast under the feet (the figure's position is its feet).
#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora::Game::Pin {

class ObstacleDetector;

class CharacterPhysics final : public Engine::Behaviour {
 public:
  enum class Direction { Right = 0, Left = 1 };
  enum class State { Idle = 0, Move = 1, Fall = 2, Freeze = 3, Dead = 4, Pause = 5 };
  // The values written to the animator's "state" parameter.
  enum class AnimatorState { Idle = 0, Move = 1, Attack = 2, Dead = 3, Fall = 4, Dance = 5 };

  // World units per second.
  static constexpr float MOVE_SPEED = 2.0F;
  // The ground check: a sphere of this radius cast down from this height over this distance.
  static constexpr float GroundProbeRadius = 0.2F;
  static constexpr float GroundProbeHeight = 0.3F;
  static constexpr float GroundProbeDistance = 0.3F;
  // The rotation (Euler degrees) that faces a figure in each direction.
  static Engine::Vector3 DIRECTION_MAP(Direction direction);

  // The figure's animator; empty until its skin has loaded (the owner fills it in).
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::Rigidbody> m_Rigidbody;
  Engine::Ref<ObstacleDetector> m_ObstacleDetector;
  bool m_bAutoAnimation = true;
  bool m_bForwardHit = false;
  bool m_bGrounded = false;
  Direction m_Direction = Direction::Right;
  State m_State = State::Idle;
  State m_StateBefore = State::Idle;

  void Setup(Engine::Animator* animator) { m_Animator = animator; }
  void SetAnimationState(AnimatorState state);
  // Throws std::invalid_argument naming "state" for a value outside the enumeration.
  void ChangeState(State state);
  void MoveToTheEnd(Direction direction);
  void StopMove();
  void Pause();
  void Die();
  void Freeze() { ChangeState(State::Freeze); }
  void Rotate(Direction direction);
  bool IsMoving() const { return m_State == State::Move; }
  bool IsGrounded() const { return m_bGrounded; }
  void ResetForwardHit() { m_bForwardHit = false; }
  void SetAnimationEnabled(bool enabled);
  void SetAutoAnimationEnabled(bool enabled) { m_bAutoAnimation = enabled; }
  void SetKinematic(bool kinematic);
  void OnObstacleEnter() { m_bForwardHit = true; }

  State GetState() const { return m_State; }
  State GetStateBefore() const { return m_StateBefore; }
  // The ground check as it stands now (the physics step stores it in m_bGrounded).
  bool CheckGround() const;

  void Start() override;
  void FixedUpdate() override;

  static void Describe(Engine::Fields<CharacterPhysics>& f);

 private:
  void AutoAnimate(AnimatorState state);
  // Stops, pauses and dies share this: no animation change, no rotation.
  void SetStateQuietly(State state);
};

const char* ToString(CharacterPhysics::State state);

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::CharacterPhysics::Direction> {
  static constexpr std::array names{"Right", "Left"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::CharacterPhysics::State> {
  static constexpr std::array names{"Idle", "Move", "Fall", "Freeze", "Dead", "Pause"};
};
