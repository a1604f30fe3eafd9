// A knife enemy: it stands until it sees the girl or a pin next to it is
// pulled, then walks that way until something stops it; when the girl comes
// into its reach it stabs her (the fight queue decides). Killed by the boy
// or a gun, it moves to the layer "Dead", out of the way and out of sight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class CharacterPhysics;
class PinDetector;
class Searcher;
class VIP;
class VipDetector;

class EnemyKnife final : public Engine::Behaviour, public IPinObject {
 public:
  enum class State { Idle = 0, Move = 1, Attack = 2, Dead = 3, Pause = 4 };
  static constexpr float DeathRise = 0.1F;
  static constexpr float DeathRiseSeconds = 0.5F;

  Engine::Ref<CharacterPhysics> m_CharacterPhysics;
  Engine::Ref<PinDetector> m_PinDetector;
  Engine::Ref<VipDetector> m_VipDetector;
  Engine::Ref<Searcher> m_Searcher;
  int m_DeadLayer = 0;
  Engine::Vector3 m_MovePos{0.0F, 0.0F, 0.0F};
  State m_State = State::Idle;

  ObjectType GetObjectType() const override { return ObjectType::EnemyKnife; }
  void Pause() override { ChangeState(State::Pause); }
  bool CanDie() const { return m_State == State::Idle || m_State == State::Move; }
  void PlayAttack(const Engine::Vector3& /*position*/) { ChangeState(State::Attack); }
  void PlayDie() { ChangeState(State::Dead); }
  // Throws std::invalid_argument naming "state" for a value outside the enumeration.
  void ChangeState(State state);
  State GetState() const { return m_State; }

  void OnPinExit(const Engine::Vector3& point);
  void OnVipEnter(VIP& vip);

  void Start() override;
  void Update() override;

  static void Describe(Engine::Fields<EnemyKnife>& f);
};

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::EnemyKnife::State> {
  static constexpr std::array names{"Idle", "Move", "Attack", "Dead", "Pause"};
};
