#include "engine/ui/Pulse.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Pulse, "Pulse");

void Pulse::OnEnable() {
  World* world = World::CurrentOrNull();
  m_since = world != nullptr ? world->GetTime().unscaledTime : 0.0F;
}

float Pulse::ScaleAt(float now) const {
  constexpr float kTwoPi = 6.28318530718F;
  // A raised cosine: at rest as it appears, fullest half a beat later.
  const float phase = (now - m_since) * beatsPerSecond * kTwoPi;
  return 1.0F + amplitude * 0.5F * (1.0F - std::cos(phase));
}

}  // namespace Velmora::Engine
