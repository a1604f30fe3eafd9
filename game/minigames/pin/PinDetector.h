// The trigger detectors of the pin figures. Each sits on a trigger collider
// of its own child object (so that it hears only that collider's contacts)
// and calls back its owner; an unset callback does nothing.
//
// PinDetector: a pin leaving the trigger, with the point of the pin's
// collider nearest to the detector (where the gap opens).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Game::Pin {

class PinDetector final : public Engine::Behaviour {
 public:
  std::function<void(const Engine::Vector3&)> m_OnPinExit;

  void Setup(std::function<void(const Engine::Vector3&)> onPinExit) { m_OnPinExit = std::move(onPinExit); }
  void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Velmora::Game::Pin
