// Steps every active particle effect once a frame, after LateUpdate and
// before rendering (after-late-update phase, priority -100), so the renderer
// draws particles where this frame left them.
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace Velmora::Engine {

class ParticleSystem;

class ParticleSimulation final : public EngineSystem {
 public:
  explicit ParticleSimulation(World& /*world*/) {}
  int Priority() const override { return -100; }

  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  // Effects being simulated (active or not), in the order they woke.
  std::vector<ParticleSystem*> Systems() const;

  void OnAfterLateUpdate(World& world) override;

 private:
  std::vector<Ref<ParticleSystem>> m_systems;
};

}  // namespace Velmora::Engine
