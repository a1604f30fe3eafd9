/*
 * Turns the coin's body every frame and, on its first collision with an object tagged as the
 * player, runs the win callback, spawns the burst and switches the coin off.
 */
#include "game/minigames/pin/Coin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "game/common/TagName.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Coin, "Coin")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

void Coin::Update() {
  Transform* body = m_Body.Get();
  if (body == nullptr) return;
  Vector3 euler = body->EulerAngles();
  // Scaling by frame time keeps the speed independent of the frame rate: a 0.02 s frame adds 120 *
  // 0.02 = 2.4 degrees.
  euler.y += ROTATION_SPEED * Time::DeltaTime();
  body->SetEulerAngles(euler);
}

void Coin::OnCollisionEnter(const Collision& collision) {
  if (m_bWin || !collision.GetGameObject().CompareTag(TagName::Player)) return;
  if (m_OnWinCoin) m_OnWinCoin();
  m_bWin = true;
  if (auto prefab = m_WinEffectPrefab.Get()) {
    if (GameObject* effect = Instantiate(*prefab, GetTransform().Position(), QuaternionIdentity())) {
      if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
      // The effect is an object of its own, so it outlasts the coin's deactivation below.
      Destroy(effect, EffectLifetime);
    }
  }
  GetGameObject().SetActive(false);
}

}  // namespace Velmora::Game::Pin
