// The boy of the pin puzzle. He waits for a pin next to him to be pulled or
// walks from the start; paces back and forth between blockers; falls when
// his ground goes and, landing, heads for the girl if he sees her. Touching
// the girl, a knife enemy or a thorn puts a pair into the fight queue.
#pragma once

#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/pin/CharacterPhysics.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class AnyDetector;
class PinDetector;
class Ragdoll;
class Searcher;
class SkinController;

// Left when the point lies to the left of `from`, else right (straight above or below counts as right).
CharacterPhysics::Direction DirectionToward(const Engine::Vector3& from, const Engine::Vector3& point);

class Bodyguard final : public Engine::Behaviour, public IPinObject {
 public:
  enum class State { Idle = 0, Move = 1, Fall = 2, Dance = 3, Dead = 4, Attack = 5, Pause = 6 };
  // How long the stab lasts before he walks on.
  static constexpr float AttackSeconds = 0.5F;
  static constexpr float DanceTurnSeconds = 0.5F;

  Engine::Ref<CharacterPhysics> m_CharacterPhysics;
  Engine::Ref<Engine::Transform> m_SkinParent;
  Engine::AssetRef<Engine::AnimatorController> m_RuntimeAnimatorController;
  std::vector<Engine::Ref<Engine::GameObject>> m_BaseSkins;
  Engine::PrefabRef m_skinPrefab;
  Engine::Ref<PinDetector> m_PinDetector;
  Engine::Ref<AnyDetector> m_AnyDetector;
  Engine::Ref<Searcher> m_Searcher;
  bool m_bWaitPin = false;
  CharacterPhysics::Direction m_Direction = CharacterPhysics::Direction::Right;
  Engine::Ref<Ragdoll> m_Ragdoll;
  Engine::Ref<SkinController> m_SkinController;
  State m_State = State::Idle;

  ObjectType GetObjectType() const override { return ObjectType::Bodyguard; }
  void Pause() override { ChangeState(State::Pause); }
  bool CanDie() const { return m_State == State::Idle || m_State == State::Move || m_State == State::Fall; }
  bool IsDead() const { return m_State == State::Dead; }
  void PlayAttack() { ChangeState(State::Attack); }
  void PlayDie() { ChangeState(State::Dead); }
  void PlayDance() { ChangeState(State::Dance); }
  void SetRagdollEnabled(bool enabled);
  // Throws std::invalid_argument naming "state" for a value outside the enumeration.
  void ChangeState(State state);
  State GetState() const { return m_State; }

  void OnPinExit(const Engine::Vector3& point);
  void OnAnyEnter(Engine::Collider& other);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(Engine::Fields<Bodyguard>& f);

 private:
  void StartMoving();
};

const char* ToString(Bodyguard::State state);

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::Bodyguard::State> {
  static constexpr std::array names{"Idle", "Move", "Fall", "Dance", "Dead", "Attack", "Pause"};
};
