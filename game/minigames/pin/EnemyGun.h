// A gun enemy: it never walks (it can only fall). Standing on the ground, it
// looks left and right every frame: with the girl first in sight it holds
// fire; otherwise it shoots the boy, or else a knife enemy, that it sees
// first. A shot takes 1 s, so it fires at most once a second. A thorn kills it.
#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class AnyDetector;
class CharacterPhysics;
class Searcher;

class EnemyGun final : public Engine::Behaviour, public IPinObject {
 public:
  enum class State { Idle = 0, Attack = 1, Dead = 2, Pause = 3 };
  // From the start of the shot: the bullet leaves, then the gun is ready again.
  static constexpr float FireSeconds = 0.25F;
  static constexpr float AttackSeconds = 1.0F;
  static constexpr float BulletRange = 20.0F;
  static constexpr float BulletSeconds = 2.0F;

  Engine::Ref<CharacterPhysics> m_CharacterPhysics;
  Engine::Ref<Searcher> m_Searcher;
  Engine::Ref<AnyDetector> m_AnyDetector;
  Engine::Ref<Engine::Collider> m_Collider;
  Engine::PrefabRef m_BulletPrefab;
  Engine::Ref<Engine::Transform> m_FirePosition;
  Engine::Vector3 m_AttackPos{0.0F, 0.0F, 0.0F};
  State m_State = State::Idle;

  ObjectType GetObjectType() const override { return ObjectType::EnemyGun; }
  void Pause() override { ChangeState(State::Pause); }
  bool CanDie() const { return m_State == State::Idle; }
  void PlayAttack(const Engine::Vector3& position);
  void PlayDie() { ChangeState(State::Dead); }
  // Throws std::invalid_argument naming "state" for a value outside the enumeration.
  void ChangeState(State state);
  State GetState() const { return m_State; }
  // A thorn inside the gun's touch detector now, or null.
  IPinObject* TouchingThorn() const;

  void OnAnyDetected(Engine::Collider& other);

  void Start() override;
  void Update() override;

  static void Describe(Engine::Fields<EnemyGun>& f);

 private:
  void Fire(const Engine::Vector3& direction);
};

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::EnemyGun::State> {
  static constexpr std::array names{"Idle", "Attack", "Dead", "Pause"};
};
