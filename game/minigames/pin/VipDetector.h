// A knife enemy's trigger that notices the girl: a collider tagged "Vip"
// whose object is the girl.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class VIP;

class VipDetector final : public Engine::Behaviour {
 public:
  std::function<void(VIP&)> m_OnVipEnter;

  void Setup(std::function<void(VIP&)> onVipEnter) { m_OnVipEnter = std::move(onVipEnter); }
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Velmora::Game::Pin
