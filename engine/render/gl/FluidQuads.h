// The particles of the world's liquids as squares facing the camera: the one
// place both ways of drawing a liquid (soft dots among the sprites, splats
// of the smooth surface) get their quads from.
#pragma once

#include <array>

#include "engine/core/World.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/render/RenderView.h"

namespace Velmora::Engine::Gl {

struct FluidQuad {
  std::array<Vector3, 4> corners;  // lower left, upper left, upper right, lower right, as the camera sees them
  Vector3 centre;
  const FluidParticleRenderer* renderer;
};

class FluidQuads {
 public:
  // The camera's right and up in the world, so that every square faces it.
  static std::array<Vector3, 2> CameraAxes(const RenderView& view);
  // The square of half side `half` about `centre`, facing the camera of these axes.
  static std::array<Vector3, 4> Square(const std::array<Vector3, 2>& axes, const Vector3& centre, float half);

  // Calls visit(const FluidQuad&) for every particle of every active liquid with a simulation, in the
  // order of the renderers and their particles; a square's half side is the particle's radius times the
  // renderer's size times `scale`.
  template <class Visit>
  static void ForEach(World& world, const RenderView& view, float scale, Visit&& visit) {
    const std::array<Vector3, 2> axes = CameraAxes(view);
    for (const FluidParticleRenderer* renderer : world.FindObjectsOfType<FluidParticleRenderer>()) {
      const FluidSolver* solver = renderer->Solver();
      if (!renderer->IsActiveAndEnabled() || solver == nullptr || solver->Simulation() == nullptr) continue;
      const float half = solver->Simulation()->Settings().radius * renderer->size * scale;
      for (const Vector3& p : solver->ParticlePositions()) visit(FluidQuad{Square(axes, p, half), p, renderer});
    }
  }
};

}  // namespace Velmora::Engine::Gl
