// Steps every active FluidSolver once per fixed step, after the physics step
// (fixed-step phase, priority 100), in the order they woke.
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace Velmora::Engine {

class FluidSolver;

class FluidSystem final : public EngineSystem {
 public:
  explicit FluidSystem(World& /*world*/) {}
  int Priority() const override { return 100; }
  void Add(FluidSolver& solver);
  void Remove(FluidSolver& solver);
  void OnFixedStep(World& world) override;

 private:
  std::vector<Ref<FluidSolver>> m_solvers;
};

}  // namespace Velmora::Engine
