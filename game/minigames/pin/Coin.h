// A spinning coin on a stage: the boy collects it by touching it, once; it
// bursts into its effect and disappears. Coins are not counted.
#pragma once

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class Coin final : public Engine::Behaviour {
 public:
  // Degrees per second about the world's vertical axis.
  static constexpr float ROTATION_SPEED = 120.0F;
  // How long the burst stays before it is removed.
  static constexpr float EffectLifetime = 2.0F;

  Engine::Ref<Engine::Transform> m_Body;
  Engine::PrefabRef m_WinEffectPrefab;
  bool m_bWin = false;
  std::function<void()> m_OnWinCoin;

  void Setup(std::function<void()> onWinCoin) { m_OnWinCoin = std::move(onWinCoin); }
  bool IsWon() const { return m_bWin; }

  void Update() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

  static void Describe(Engine::Fields<Coin>& f) {
    f.Field("m_Body", &Coin::m_Body).Field("m_WinEffectPrefab", &Coin::m_WinEffectPrefab);
  }
};

}  // namespace Velmora::Game::Pin
