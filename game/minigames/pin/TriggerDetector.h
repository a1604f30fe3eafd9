// A trigger that reports every collider coming into it, like AnyDetector,
// for stage props that need to hear a touch.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class TriggerDetector final : public Engine::Behaviour {
 public:
  std::function<void(Engine::Collider&)> m_OnTriggerEngter;

  void Setup(std::function<void(Engine::Collider&)> onTriggerEnter) { m_OnTriggerEngter = std::move(onTriggerEnter); }
  void OnTriggerEnter(Engine::Collider& other) override {
    if (m_OnTriggerEngter) m_OnTriggerEngter(other);
  }
};

}  // namespace Velmora::Game::Pin
