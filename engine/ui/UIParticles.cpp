/*
 * Turns the particles of the ParticleSystem on the same object into coloured squares in that
 * object's local space. Squares looks the system up and builds a fresh list on each call, so
 * nothing here can go stale. IsDrawn tests the particle count alone, so it can be true while
 * Squares returns an empty list.
 */
#include "engine/ui/UIParticles.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(UIParticles, "UIParticles");

std::vector<UIParticles::Square> UIParticles::Squares() const {
  std::vector<Square> squares;
  const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
  if (system == nullptr) return squares;
  const Transform& own = GetTransform();
  squares.reserve(system->Particles().size());
  for (const Particle& p : system->Particles()) {
    if (p.color.a <= 0.0F || p.size <= 0.0F) continue;
    const Vector3 local = system->simulationSpace == ParticleSimulationSpace::Local
                              ? p.position
                              : own.InverseTransformPoint(system->WorldPosition(p));
    // The rect starts half a size before the centre: centre (10, 4) and size 6 give a rect at (7,
    // 1), 6 wide.
    const float half = p.size * 0.5F;
    squares.push_back({Rect{local.x - half, local.y - half, p.size, p.size}, p.color});
  }
  return squares;
}

bool UIParticles::IsDrawn() const {
  const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
  return system != nullptr && system->ParticleCount() > 0;
}

}  // namespace Velmora::Engine
