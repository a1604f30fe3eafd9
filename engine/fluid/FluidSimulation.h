// The 2D position-based fluid, free of scene objects: particles in the
// solver's plane (its local XY), stepped in substeps of a fixed step with a
// few Jacobi iterations of the density constraint over neighbour lists fixed
// for the substep, then pushed out of the solid shapes it is given. Kept
// near rest density, so a settled glass shows the same level every time.
//
// Deterministic: the same particles and steps give the same result bit for
// bit (fixed orders, no hashed containers, no threads). A steady step
// allocates nothing once the buffers have grown to the particle count.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fluid/FluidGrid.h"
#include "engine/fluid/FluidKernels.h"
#include "engine/fluid/FluidShape.h"

namespace Velmora::Engine {

struct FluidSettings {
  float radius = 0.025F;  // particle radius; the kernel reaches two diameters
  int iterations = 3;
  int substeps = 2;
  Vector2 gravity{0.0F, -9.81F};
  Vector2 boundsMin{-5.0F, -5.0F};  // particles leaving these bounds are removed
  Vector2 boundsMax{5.0F, 5.0F};
  int capacity = 4000;
  float friction = 0.1F;   // share of the tangential motion a solid takes away
  float viscosity = 0.1F;  // XSPH smoothing of the velocities

  float Diameter() const { return radius * 2.0F; }
  float KernelRadius() const { return radius * 4.0F; }
};

// A particle within half a radius of a shape after a step, in the plane.
struct FluidPlaneContact {
  float distance = 0.0F;       // gap between the particle's and the shape's surfaces; negative when overlapping
  Vector2 point{0.0F, 0.0F};   // the particle's surface point facing the shape
  Vector2 normal{0.0F, 1.0F};  // out of the shape
  std::uint32_t particle = 0;
  std::uint32_t shape = 0;
};

class FluidSimulation {
 public:
  explicit FluidSimulation(const FluidSettings& settings = {});

  const FluidSettings& Settings() const { return m_settings; }
  // The density of particles resting one diameter apart (the constraint's target).
  float RestDensity() const { return m_restDensity; }

  // Adds a particle; false at capacity or outside the bounds.
  bool Add(Vector2 position, Vector2 velocity);
  void KillAll();
  std::size_t Count() const { return m_position.size(); }
  std::span<const Vector2> Positions() const { return m_position; }
  std::span<const Vector2> Velocities() const { return m_velocity; }
  // The density of each particle at the last iteration of the last step.
  std::span<const float> Densities() const { return m_density; }

  // One step of `dt` seconds (> 0) against `shapes` (an empty entry is a collider out of the
  // fluid; an entry's index is its id in the contacts). False, doing nothing, for dt <= 0.
  bool Step(float dt, std::span<const std::optional<FluidShape>> shapes);
  // What the last step left touching the shapes, ordered by shape, then particle.
  const std::vector<FluidPlaneContact>& Contacts() const { return m_contacts; }
  // Particles removed by the last step for leaving the bounds or for a position that is not a number.
  std::size_t RemovedOutOfBounds() const { return m_removedOutOfBounds; }
  std::size_t RemovedNonFinite() const { return m_removedNonFinite; }

  // CPU seconds of the last step's parts (grid sort, neighbour lists, iterations, contacts).
  struct Split {
    double grid = 0.0;
    double neighbours = 0.0;
    double iterations = 0.0;
    double contacts = 0.0;
  };
  const Split& LastSplit() const { return m_split; }
  // Pairs of particles within the kernel radius at the last substep.
  std::size_t PairCount() const { return m_grid.NeighbourCount(); }

 private:
  void Substep(float dt, std::span<const std::optional<FluidShape>> shapes);
  void RemoveLost();
  void Reorder();
  void SolveDensity();
  void Collide(std::span<const std::optional<FluidShape>> shapes);
  void FindContacts(std::span<const std::optional<FluidShape>> shapes);

  FluidSettings m_settings;
  FluidKernels m_kernels;
  float m_restDensity = 1.0F;
  float m_relaxation = 1.0F;
  std::vector<Vector2> m_position;
  std::vector<Vector2> m_velocity;
  std::vector<Vector2> m_predicted;
  std::vector<float> m_density;
  std::vector<float> m_lambda;
  std::vector<Vector2> m_delta;
  std::vector<Vector2> m_scratch;
  std::vector<Vector2> m_gradients;  // the kernel gradient of each neighbour pair, for the second pass
  std::vector<Vector2> m_gradientSum;
  std::vector<float> m_gradientSquares;
  FluidGrid m_grid;
  std::vector<FluidPlaneContact> m_contacts;
  std::size_t m_removedOutOfBounds = 0;
  std::size_t m_removedNonFinite = 0;
  Split m_split;
};

}  // namespace Velmora::Engine
