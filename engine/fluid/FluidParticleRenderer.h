// How the particles of the FluidSolver on the same object look: their colour
// and the size of a drawn particle as a share of its diameter. Under a camera
// with a FluidRenderer they melt into one surface; under any other camera
// they are drawn as soft dots.
//
// Scene data: { "type": "FluidParticleRenderer", "color": "#7FC8FFCC", "size": 1.6 }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

class FluidSolver;

class FluidParticleRenderer final : public Behaviour {
 public:
  Color color{0.5F, 0.78F, 1.0F, 0.85F};
  float size = 1.6F;

  // The solver on the same object, or null.
  const FluidSolver* Solver() const;

  static void Describe(Fields<FluidParticleRenderer>& f) {
    f.Field("color", &FluidParticleRenderer::color).Field("size", &FluidParticleRenderer::size);
  }
};

}  // namespace Velmora::Engine
