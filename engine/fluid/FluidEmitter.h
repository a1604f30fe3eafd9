// A nozzle that pours into a FluidSolver: rows of particles across its width
// (the object's local X), one diameter apart, leaving along its local up at
// `speed` units a second as the stream advances by speed × dt; a speed of 0
// stops it. Rows pause while the solver is at capacity. A 1% jitter comes
// from a generator seeded by the run's seed and the emitter's path, so a
// seeded run pours the same way every time.
//
// Scene data: { "type": "FluidEmitter", "solver": "Fluid", "width": 0.08, "speed": 0 }
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class FluidSolver;

class FluidEmitter final : public Behaviour {
 public:
  Ref<FluidSolver> solver;
  float width = 0.08F;
  float speed = 0.0F;

  void Start() override;
  void OnDestroy() override;
  // Emits what `dt` seconds of stream bring; called by the solver before it steps.
  void Emit(float dt);
  // Removes every particle of its solver.
  void KillAll();
  int Emitted() const { return m_emitted; }

  static void Describe(Fields<FluidEmitter>& f);

 private:
  float Jitter();
  float m_travel = 0.0F;
  std::uint64_t m_random = 0;
  bool m_seeded = false;
  int m_emitted = 0;
};

}  // namespace Velmora::Engine
