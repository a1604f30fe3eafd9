// A liquid of particles in the object's local XY plane, seen from the front
// (engine/fluid/FluidSimulation does the physics). The colliders it knows are
// cut by that plane: solid ones push the liquid out, triggers only report.
// It steps after the physics step of every fixed step (FluidSystem), not at
// all while the time scale is 0, and after its last substep reports every
// particle within half a radius of a collider (OnCollisionAsObservable).
//
// Scene data: { "type": "FluidSolver", "radius": 0.025, "iterations": 3, "substeps": 2,
//               "gravity": [0, -9.81], "boundsMin": [-2, -1], "boundsMax": [2, 3],
//               "capacity": 4000, "colliders": ["Glass/Bottom", "Glass/Left", "Lid"] }
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/fluid/FluidContact.h"
#include "engine/fluid/FluidSimulation.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Velmora::Engine {

class FluidEmitter;

class FluidSolver final : public Behaviour {
 public:
  float radius = 0.025F;
  int iterations = 3;
  int substeps = 2;
  Vector2 gravity{0.0F, -9.81F};
  Vector2 boundsMin{-5.0F, -5.0F};
  Vector2 boundsMax{5.0F, 5.0F};
  int capacity = 4000;
  std::vector<Ref<Collider>> colliders;

  void Awake() override;
  void OnDestroy() override;

  // One fixed step: the emitters emit, the liquid moves, the report goes out. Called by FluidSystem.
  void Step(float dt);
  // Removes every particle at once (what a report being delivered holds stays as it is).
  void KillAll();
  std::size_t ParticleCount() const { return m_simulation ? m_simulation->Count() : 0; }
  // World positions of the particles.
  std::vector<Vector3> ParticlePositions() const;
  const FluidSimulation* Simulation() const { return m_simulation.get(); }
  // Adds a particle at a point of the plane; false at capacity or outside the bounds.
  bool AddParticle(Vector2 planePosition, Vector2 velocity) {
    return m_simulation && m_simulation->Add(planePosition, velocity);
  }

  // The collider of a contact's id; null once it is destroyed or for an id it does not know.
  Collider* ColliderOf(int id) const;
  Observable<FluidReport> OnCollisionAsObservable() const { return m_collisions.AsObservable(); }

  void AddEmitter(FluidEmitter& emitter);
  void RemoveEmitter(FluidEmitter& emitter);
  // The plane's frame: world to the solver's local XY (position and rotation; scale left out).
  Matrix4 WorldToPlane() const;
  Matrix4 PlaneToWorld() const;

  static void Describe(Fields<FluidSolver>& f);

 private:
  FluidSettings Settings() const;
  std::unique_ptr<FluidSimulation> m_simulation;
  std::vector<std::optional<FluidShape>> m_shapes;
  std::vector<Ref<FluidEmitter>> m_emitters;
  FluidReport m_report;
  Subject<FluidReport> m_collisions;
  bool m_warnedNonFinite = false;
};

}  // namespace Velmora::Engine
