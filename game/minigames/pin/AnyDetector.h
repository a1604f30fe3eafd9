// A trigger that reports every collider coming into it (the boy's touch, the
// gun enemy's touch); the owner filters by tag.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class AnyDetector final : public Engine::Behaviour {
 public:
  std::function<void(Engine::Collider&)> m_TriggerEnter;

  void Setup(std::function<void(Engine::Collider&)> triggerEnter) { m_TriggerEnter = std::move(triggerEnter); }
  void OnTriggerEnter(Engine::Collider& other) override {
    if (m_TriggerEnter) m_TriggerEnter(other);
  }
};

}  // namespace Velmora::Game::Pin
