/*
 * Gathers the playing pieces of a stage and answers for its area and variants. Setup finds only
 * objects active at that moment, so the lists keep the variant shown then, and a later
 * ToggleIsBonus does not refresh them.
 */
#include "game/minigames/pin/Stage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/Coin.h"
#include "game/minigames/pin/EnemyKnife.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/VIP.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Pin::Stage, "Stage")

namespace Velmora::Game::Pin {

using namespace Velmora::Engine;

void Stage::Setup(const std::function<void(Pin&)>& onPinClick) {
  const GameObject& root = GetGameObject();
  // Each list is emptied before it is filled, so a second Setup replaces the entries instead of
  // doubling them.
  m_Pins.clear();
  for (Pin* pin : root.GetComponentsInChildren<Pin>()) {
    pin->Setup(onPinClick);
    m_Pins.emplace_back(pin);
  }
  // Only the knife enemies: they are the ones paused on a clear.
  m_Enemies.clear();
  for (EnemyKnife* knife : root.GetComponentsInChildren<EnemyKnife>()) m_Enemies.emplace_back(knife);
  m_Coins.clear();
  for (Coin* coin : root.GetComponentsInChildren<Coin>()) m_Coins.emplace_back(coin);
}

// The groups are switched in opposite directions, and a stage may lack either one.
void Stage::ToggleIsBonus(bool isBonus) {
  if (GameObject* bonus = bonusGroup.Get()) bonus->SetActive(isBonus);
  if (GameObject* normal = normalGroup.Get()) normal->SetActive(!isBonus);
}

Bodyguard* Stage::GetBodyguard() const { return m_Bodyguard.Get(); }
VIP* Stage::GetVIP() const { return m_VIP.Get(); }

// A missing corner falls back to the stage's own position; with both missing, the area shrinks to
// a single point.
Vector3 Stage::GetMinPos() const { return m_MinPos ? m_MinPos->Position() : GetTransform().Position(); }

Vector3 Stage::GetMaxPos() const { return m_MaxPos ? m_MaxPos->Position() : GetTransform().Position(); }

void Stage::Describe(Fields<Stage>& f) {
  f.Field("m_Bodyguard", &Stage::m_Bodyguard)
      .Field("m_VIP", &Stage::m_VIP)
      .Field("m_MinPos", &Stage::m_MinPos)
      .Field("m_MaxPos", &Stage::m_MaxPos)
      .Field("bonusGroup", &Stage::bonusGroup)
      .Field("normalGroup", &Stage::normalGroup);
}

}  // namespace Velmora::Game::Pin
