// The root of a stage template: its boy and girl, the corners of the area
// the camera must show, the groups of the bonus and the normal variants, and
// the pins, knife enemies and coins found under it when the stage starts.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class Bodyguard;
class Coin;
class Pin;
class VIP;

class Stage final : public Engine::Behaviour {
 public:
  Engine::Ref<Bodyguard> m_Bodyguard;
  Engine::Ref<VIP> m_VIP;
  Engine::Ref<Engine::Transform> m_MinPos;
  Engine::Ref<Engine::Transform> m_MaxPos;
  Engine::Ref<Engine::GameObject> bonusGroup;
  Engine::Ref<Engine::GameObject> normalGroup;
  std::vector<Engine::Ref<Coin>> m_Coins;
  std::vector<PinObjectRef> m_Enemies;
  std::vector<Engine::Ref<Pin>> m_Pins;

  // Collects the pins (each told `onPinClick`), the knife enemies and the coins of the active objects under the root.
  void Setup(const std::function<void(Pin&)>& onPinClick);
  void ToggleIsBonus(bool isBonus);
  Engine::Vector3 GetMinPos() const;
  Engine::Vector3 GetMaxPos() const;
  Bodyguard* GetBodyguard() const;
  VIP* GetVIP() const;
  const std::vector<PinObjectRef>& GetEnemies() const { return m_Enemies; }
  const std::vector<Engine::Ref<Coin>>& GetCoins() const { return m_Coins; }
  const std::vector<Engine::Ref<Pin>>& GetPins() const { return m_Pins; }

  static void Describe(Engine::Fields<Stage>& f);
};

}  // namespace Velmora::Game::Pin
