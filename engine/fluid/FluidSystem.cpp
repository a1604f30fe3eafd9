#include "engine/fluid/FluidSystem.h"

#include <algorithm>

#include "engine/core/ScratchList.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidSolver.h"

namespace Velmora::Engine {

void FluidSystem::Add(FluidSolver& solver) { m_solvers.emplace_back(&solver); }

void FluidSystem::Remove(FluidSolver& solver) {
  std::erase_if(m_solvers, [&](const Ref<FluidSolver>& s) { return !s || s.Get() == &solver; });
}

void FluidSystem::OnFixedStep(World& world) {
  const float dt = world.GetTime().fixedDeltaTime;
  // A solver made or destroyed by a report's listener joins or leaves from the next step on.
  // The copy is a spare list that keeps its room: a steady step allocates nothing.
  ScratchList<Ref<FluidSolver>> solvers;
  solvers->assign(m_solvers.begin(), m_solvers.end());
  for (const auto& solver : *solvers)
    if (solver && solver->IsActiveAndEnabled()) solver->Step(dt);
}

}  // namespace Velmora::Engine
