/*
 * Advances the particles by predicting where they would go, correcting those predictions for
 * density and solids, and reading the velocities back from the corrected motion. Step splits the
 * time into substeps and looks for contacts once, after the last of them. Particle data sits in
 * parallel arrays sharing one index, and each substep may drop and reorder particles, so an index
 * is no lasting identity. The grid's neighbour lists refer to the sorted order and must be built
 * after Reorder.
 */
#include "engine/fluid/FluidSimulation.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/fluid/FluidCollision.h"
#include "engine/fluid/FluidKernels.h"

namespace Velmora::Engine {

namespace {

// Counts this thread's processor time, so time spent waiting does not enter the split.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Jacobi passes move every particle by its whole correction at once and overshoot, which keeps a
// resting liquid trembling; seven tenths of a correction per pass let it come to rest.
constexpr float kJacobiRelaxation = 0.7F;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Density of a particle inside a square lattice of the given spacing.
float LatticeDensity(float spacing, float h) {
  const FluidKernels kernels(h);
  float density = 0.0F;
  // The kernel radius is two spacings, so reach is ceil(2) + 1 = 3. The extra ring covers
  // rounding, and points beyond h add zero.
  const int reach = static_cast<int>(std::ceil(h / spacing)) + 1;
  for (int y = -reach; y <= reach; ++y)
    for (int x = -reach; x <= reach; ++x) {
      const Vector2 r{static_cast<float>(x) * spacing, static_cast<float>(y) * spacing};
      // The centre point is included, matching SolveDensity, which starts each density with the
      // particle's own share.
      density += kernels.Poly6(glm::dot(r, r));
    }
  return density;
}

// A numbered permutation applied to one array, through a scratch buffer.
template <class T>
void Permute(std::vector<T>& values, std::span<const std::uint32_t> order, std::vector<T>& scratch) {
  scratch.resize(values.size());
  // order[k] is the old index of the particle that moves to slot k. The swap afterwards leaves the
  // old storage in scratch for the next call.
  for (std::size_t k = 0; k < order.size(); ++k) scratch[k] = values[order[k]];
  values.swap(scratch);
}

}  // namespace

FluidSimulation::FluidSimulation(const FluidSettings& settings)
    : m_settings(settings), m_kernels(settings.KernelRadius()) {
  const float h = m_settings.KernelRadius();
  m_restDensity = LatticeDensity(m_settings.Diameter(), h);
  // The constraint's softening, scaled to the kernel so that it means the same at any radius.
  m_relaxation = 1e-6F * m_restDensity * m_restDensity * h * h;
  m_grid.Configure(m_settings.boundsMin, m_settings.boundsMax, h);
  // A negative capacity would turn into a huge unsigned number, hence the floor at zero.
  const auto reserve = static_cast<std::size_t>(std::max(0, m_settings.capacity));
  for (auto* values : {&m_position, &m_velocity, &m_predicted, &m_delta, &m_scratch}) values->reserve(reserve);
  m_density.reserve(reserve);
  m_lambda.reserve(reserve);
}

bool FluidSimulation::Add(Vector2 position, Vector2 velocity) {
  if (m_position.size() >= static_cast<std::size_t>(std::max(0, m_settings.capacity))) return false;
  if (!Finite(position) || !Finite(velocity)) return false;
  if (position.x < m_settings.boundsMin.x || position.y < m_settings.boundsMin.y ||
      position.x > m_settings.boundsMax.x || position.y > m_settings.boundsMax.y)
    return false;
  // Every per-particle array grows together, so they stay equal in length between steps.
  m_position.push_back(position);
  m_velocity.push_back(velocity);
  m_predicted.push_back(position);
  m_density.push_back(0.0F);
  m_lambda.push_back(0.0F);
  m_delta.push_back({0.0F, 0.0F});
  return true;
}

void FluidSimulation::KillAll() {
  m_position.clear();
  m_velocity.clear();
  m_predicted.clear();
  m_density.clear();
  m_lambda.clear();
  m_delta.clear();
  // Contacts hold particle indices, which would point at nothing once the particles are gone.
  m_contacts.clear();
}

bool FluidSimulation::Step(float dt, std::span<const std::optional<FluidShape>> shapes) {
  // Written as a negation so that a NaN is refused too. The counters and contacts of the previous
  // step then stay as they were.
  if (!(dt > 0.0F) || !std::isfinite(dt)) return false;
  m_split = {};
  m_removedOutOfBounds = 0;
  m_removedNonFinite = 0;
  const int substeps = std::max(1, m_settings.substeps);
  const float sub = dt / static_cast<float>(substeps);
  for (int s = 0; s < substeps; ++s) Substep(sub, shapes);
  const double start = CpuSeconds();
  FindContacts(shapes);
  m_split.contacts += CpuSeconds() - start;
  return true;
}

void FluidSimulation::Substep(float dt, std::span<const std::optional<FluidShape>> shapes) {
  // Velocity is updated first and the new value moves the particle: gravity -9.81 over 0.01 s
  // gives -0.0981, and a move of -0.000981 from rest.
  for (std::size_t i = 0; i < m_position.size(); ++i) {
    m_velocity[i] += m_settings.gravity * dt;
    m_predicted[i] = m_position[i] + m_velocity[i] * dt;
  }
  // Runs before the sort so that the grid gets only finite positions inside the bounds it was
  // configured with.
  RemoveLost();
  double start = CpuSeconds();
  m_grid.Sort(m_predicted);
  Reorder();
  m_split.grid += CpuSeconds() - start;
  start = CpuSeconds();
  m_grid.FindNeighbours(m_predicted);
  m_split.neighbours += CpuSeconds() - start;
  start = CpuSeconds();
  // The lists stay fixed while the predictions move; a pair that drifts apart past h simply adds
  // zero. Solids come last in each pass, so the density correction does not have the final word
  // over them.
  for (int iteration = 0; iteration < std::max(1, m_settings.iterations); ++iteration) {
    SolveDensity();
    Collide(shapes);
  }
  // Velocities from the corrected motion, smoothed among neighbours (XSPH).
  const std::size_t n = m_position.size();
  // Density and collision corrections thus become velocity. m_position must still hold the start
  // of the substep, which is why the swap waits until the end.
  for (std::size_t i = 0; i < n; ++i) m_velocity[i] = (m_predicted[i] - m_position[i]) / dt;
  if (m_settings.viscosity > 0.0F) {
    std::fill(m_delta.begin(), m_delta.end(), Vector2(0.0F));
    for (std::size_t i = 0; i < n; ++i) {
      for (const std::uint32_t j : m_grid.Neighbours(static_cast<std::uint32_t>(i))) {
        const Vector2 r = m_predicted[i] - m_predicted[j];
        const Vector2 smoothing = (m_velocity[j] - m_velocity[i]) * m_kernels.Poly6(glm::dot(r, r));
        // Changes are gathered apart so that each pair reads unsmoothed velocities. Equal and
        // opposite shares leave the total momentum unchanged, apart from rounding.
        m_delta[i] += smoothing;
        m_delta[j] -= smoothing;
      }
    }
    const float scale = m_settings.viscosity / m_restDensity;
    for (std::size_t i = 0; i < n; ++i) m_velocity[i] += m_delta[i] * scale;
  }
  m_position.swap(m_predicted);
  m_split.iterations += CpuSeconds() - start;
}

void FluidSimulation::RemoveLost() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_position.size(); ++i) {
    const Vector2 p = m_predicted[i];
    // Tested before the bounds, because comparisons with NaN are false and would let it through as
    // inside.
    if (!Finite(p) || !Finite(m_velocity[i])) {
      ++m_removedNonFinite;
      continue;
    }
    if (p.x < m_settings.boundsMin.x || p.y < m_settings.boundsMin.y || p.x > m_settings.boundsMax.x ||
        p.y > m_settings.boundsMax.y) {
      ++m_removedOutOfBounds;
      continue;
    }
    // Survivors slide down in their existing order; kept never passes i, so no unread entry is
    // overwritten.
    m_position[kept] = m_position[i];
    m_velocity[kept] = m_velocity[i];
    m_predicted[kept] = p;
    ++kept;
  }
  m_position.resize(kept);
  m_velocity.resize(kept);
  m_predicted.resize(kept);
  // These three are only cut to length, not compacted, since SolveDensity rewrites them before
  // they are read.
  m_density.resize(kept);
  m_lambda.resize(kept);
  m_delta.resize(kept);
}

void FluidSimulation::Reorder() {
  const auto order = m_grid.Order();
  Permute(m_position, order, m_scratch);
  Permute(m_velocity, order, m_scratch);
  Permute(m_predicted, order, m_scratch);
}

void FluidSimulation::SolveDensity() {
  const float self = m_kernels.Poly6(0.0F);
  const std::size_t n = m_predicted.size();
  const float rest2 = m_restDensity * m_restDensity;
  // Each pair once: what it adds to one side it adds, mirrored, to the other.
  std::fill(m_density.begin(), m_density.end(), self);
  m_gradientSum.assign(n, Vector2(0.0F));
  m_gradientSquares.assign(n, 0.0F);
  // One slot per pair: the second pass must walk the pairs in the same order as the first for slot
  // to find the right gradient.
  m_gradients.resize(m_grid.NeighbourCount());
  std::size_t slot = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (const std::uint32_t j : m_grid.Neighbours(static_cast<std::uint32_t>(i))) {
      const Vector2 r = m_predicted[i] - m_predicted[j];
      const float r2 = glm::dot(r, r);
      const float w = m_kernels.Poly6(r2);
      const Vector2 g = m_kernels.SpikyGradient(r, r2);
      m_gradients[slot++] = g;
      const float g2 = glm::dot(g, g);
      m_density[i] += w;
      m_density[j] += w;
      m_gradientSum[i] += g;
      m_gradientSum[j] -= g;
      m_gradientSquares[i] += g2;
      m_gradientSquares[j] += g2;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    // Only compression is resisted: a free surface does not pull particles together.
    const float constraint = std::max(0.0F, m_density[i] / m_restDensity - 1.0F);
    const float denominator = (glm::dot(m_gradientSum[i], m_gradientSum[i]) + m_gradientSquares[i]) / rest2;
    // A density of 1.1 times rest gives a constraint of 0.1 and a negative lambda. The softening
    // comes to 1e-6 h^2, and keeps the division defined for a particle without neighbours, whose
    // lambda is then zero.
    m_lambda[i] = -constraint / (denominator + m_relaxation / rest2);
  }
  std::fill(m_delta.begin(), m_delta.end(), Vector2(0.0F));
  slot = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (const std::uint32_t j : m_grid.Neighbours(static_cast<std::uint32_t>(i))) {
      // The gradient at i points towards j and the lambdas are zero or negative, so the product
      // pushes i away from j.
      const Vector2 push = (m_lambda[i] + m_lambda[j]) * m_gradients[slot++];
      m_delta[i] += push;
      m_delta[j] -= push;
    }
  }
  const float scale = kJacobiRelaxation / m_restDensity;
  for (std::size_t i = 0; i < n; ++i) m_predicted[i] += m_delta[i] * scale;
}

void FluidSimulation::Collide(std::span<const std::optional<FluidShape>> shapes) {
  const float radius = m_settings.radius;
  for (const auto& shape : shapes) {
    // Sensors do not push the liquid, yet FindContacts still reports them.
    if (!shape || shape->sensor) continue;
    const Vector2 min = shape->Min() - Vector2(radius);
    const Vector2 max = shape->Max() + Vector2(radius);
    for (std::size_t i = 0; i < m_predicted.size(); ++i) {
      const Vector2 p = m_predicted[i];
      if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) continue;
      // Each shape works on the position left by the one before it, so the order of shapes can
      // affect the result.
      const Vector2 corrected = FluidCollision::PushOut(*shape, m_position[i], p, radius, m_settings.friction);
      m_predicted[i] = corrected;
    }
  }
}

void FluidSimulation::FindContacts(std::span<const std::optional<FluidShape>> shapes) {
  m_contacts.clear();
  const float radius = m_settings.radius;
  // With radius 0.025 the reach is 0.0125, so a particle counts while its centre is within 0.0375
  // of the surface.
  const float reach = radius * 0.5F;
  for (std::size_t s = 0; s < shapes.size(); ++s) {
    if (!shapes[s]) continue;
    const FluidShape& shape = *shapes[s];
    const Vector2 min = shape.Min() - Vector2(radius + reach);
    const Vector2 max = shape.Max() + Vector2(radius + reach);
    for (std::size_t i = 0; i < m_position.size(); ++i) {
      const Vector2 p = m_position[i];
      if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) continue;
      const FluidShape::Surface surface = shape.SurfaceAt(p);
      const float gap = surface.distance - radius;
      if (gap > reach) continue;
      m_contacts.push_back({gap, p - surface.normal * radius, surface.normal, static_cast<std::uint32_t>(i),
                            static_cast<std::uint32_t>(s)});
    }
  }
}

}  // namespace Velmora::Engine
