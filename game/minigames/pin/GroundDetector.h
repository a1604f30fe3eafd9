// A trigger under a figure's feet that keeps the floors and pins it touches:
// grounded while there is at least one.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Velmora::Game::Pin {

class GroundDetector final : public Engine::Behaviour {
 public:
  bool IsGrounded() const;
  int Count() const;

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  // By the collider's instance id, so that the set is ordered the same way on every run.
  std::map<std::uint64_t, Engine::Ref<Engine::Collider>> m_Others;
};

}  // namespace Velmora::Game::Pin
