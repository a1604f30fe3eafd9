/*
 * Looks up the FluidSolver on the renderer's own object afresh on each call, keeping no pointer,
 * and registers the component by name.
 */
#include "engine/fluid/FluidParticleRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/fluid/FluidSolver.h"

namespace Velmora::Engine {

const FluidSolver* FluidParticleRenderer::Solver() const { return GetGameObject().GetComponent<FluidSolver>(); }

}  // namespace Velmora::Engine

VELMORA_REGISTER_COMPONENT(Velmora::Engine::FluidParticleRenderer, "FluidParticleRenderer");
