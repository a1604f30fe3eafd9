// A trigger in front of a walking figure: tells its owner when a pin or an
// obstacle comes into it, so that the figure stops before the wall.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class ObstacleDetector final : public Engine::Behaviour {
 public:
  std::function<void()> m_OnOtherEnter;

  void Setup(std::function<void()> onOtherEnter) { m_OnOtherEnter = std::move(onOtherEnter); }
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Velmora::Game::Pin
