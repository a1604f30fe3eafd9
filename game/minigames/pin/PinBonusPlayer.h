// The collector of the bonus variant's money: whatever bonus bill comes into
// contact with the figure that carries it (the boy) is collected. The result
// screen pays for the bonus level; the bill only bursts and goes.
#pragma once

#include "engine/core/Component.h"

namespace Velmora::Game::Pin {

class PinBonusPlayer final : public Engine::Behaviour {
 public:
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Velmora::Game::Pin
