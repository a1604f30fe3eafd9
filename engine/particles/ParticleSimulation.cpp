/*
 * Keeps references to the particle systems, which add themselves in Awake and leave in OnDestroy,
 * and steps the active ones after late update.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Velmora::Engine {

void ParticleSimulation::Add(ParticleSystem& system) {
  // Adding the same system twice would step it twice a frame.
  if (std::none_of(m_systems.begin(), m_systems.end(), [&](const auto& r) { return r.Get() == &system; }))
    m_systems.emplace_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
  std::erase_if(m_systems, [&](const auto& r) { return r.Get() == nullptr || r.Get() == &system; });
}

std::vector<ParticleSystem*> ParticleSimulation::Systems() const {
  std::vector<ParticleSystem*> systems;
  for (const auto& r : m_systems)
    if (ParticleSystem* s = r.Get()) systems.push_back(s);
  return systems;
}

void ParticleSimulation::OnAfterLateUpdate(World& world) {
  const Time& time = world.GetTime();
  std::erase_if(m_systems, [](const auto& r) { return r.Get() == nullptr; });
  const size_t count = m_systems.size();
  // The count is taken before the loop, so an effect added during a step waits for the next frame.
  // The second bound keeps the index valid if the list shrinks meanwhile.
  for (size_t i = 0; i < count && i < m_systems.size(); ++i) {
    ParticleSystem* system = m_systems[i].Get();
    if (system == nullptr || !system->IsActiveAndEnabled()) continue;
    world.Guard(*system, "Simulate",
                [&] { system->Simulate(system->unscaledTime ? time.unscaledDeltaTime : time.deltaTime); });
  }
}

}  // namespace Velmora::Engine
