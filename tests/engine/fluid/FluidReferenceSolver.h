// The fluid's passes written plainly: the same kernels, constraint, collision
// and smoothing as FluidSimulation, but every sum scans all particles. The
// oracle of the solver's grid and neighbour lists, and the baseline of its
// benchmark (it really is quadratic). Particles are kept in the same cell
// order as the solver's, so that the two can be compared index by index.
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "engine/fluid/FluidCollision.h"
#include "engine/fluid/FluidKernels.h"
#include "engine/fluid/FluidSimulation.h"

namespace Velmora::Tests {

class FluidReferenceSolver {
 public:
  explicit FluidReferenceSolver(const Engine::FluidSettings& settings) : m_settings(settings), m_solver(settings) {}

  void Add(Engine::Vector2 position, Engine::Vector2 velocity) {
    m_position.push_back(position);
    m_velocity.push_back(velocity);
  }
  std::span<const Engine::Vector2> Positions() const { return m_position; }
  float RestDensity() const { return m_solver.RestDensity(); }

  // The neighbours of point i among `points` within the kernel radius, ascending.
  std::vector<std::uint32_t> NeighboursOf(std::span<const Engine::Vector2> points, std::size_t i) const {
    std::vector<std::uint32_t> found;
    const float h = m_settings.KernelRadius();
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (j == i) continue;
      const Engine::Vector2 d = points[i] - points[j];
      if (glm::dot(d, d) < h * h) found.push_back(static_cast<std::uint32_t>(j));
    }
    return found;
  }

  void Step(float dt, std::span<const std::optional<Engine::FluidShape>> shapes) {
    const int substeps = std::max(1, m_settings.substeps);
    for (int s = 0; s < substeps; ++s) Substep(dt / static_cast<float>(substeps), shapes);
  }

 private:
  void Substep(float dt, std::span<const std::optional<Engine::FluidShape>> shapes) {
    using Engine::Vector2;
    const float h = m_settings.KernelRadius();
    const Engine::FluidKernels kernels(h);
    const float rest = m_solver.RestDensity();
    const float relaxation = 1e-6F * rest * rest * h * h;
    std::vector<Vector2> predicted;
    std::vector<Vector2> position;
    std::vector<Vector2> velocity;
    for (std::size_t i = 0; i < m_position.size(); ++i) {
      const Vector2 v = m_velocity[i] + m_settings.gravity * dt;
      const Vector2 p = m_position[i] + v * dt;
      if (p.x < m_settings.boundsMin.x || p.y < m_settings.boundsMin.y || p.x > m_settings.boundsMax.x ||
          p.y > m_settings.boundsMax.y)
        continue;
      predicted.push_back(p);
      position.push_back(m_position[i]);
      velocity.push_back(v);
    }
    // The solver's cell order (a stable sort by cell), so indices match.
    Engine::FluidGrid grid;
    grid.Configure(m_settings.boundsMin, m_settings.boundsMax, h);
    std::vector<std::uint32_t> order(predicted.size());
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return grid.CellOf(predicted[a]) < grid.CellOf(predicted[b]);
    });
    auto permute = [&](std::vector<Vector2>& values) {
      std::vector<Vector2> sorted(values.size());
      for (std::size_t k = 0; k < order.size(); ++k) sorted[k] = values[order[k]];
      values = sorted;
    };
    permute(predicted);
    permute(position);
    permute(velocity);
    const std::size_t n = predicted.size();
    // Every sum runs over every other particle. Like the solver's lists, a pair counts for the whole
    // substep when it was within the kernel radius at its start.
    const std::vector<Vector2> listed = predicted;
    auto paired = [&](std::size_t i, std::size_t j) {
      const Vector2 d = listed[i] - listed[j];
      return j != i && glm::dot(d, d) < h * h;
    };
    for (int iteration = 0; iteration < std::max(1, m_settings.iterations); ++iteration) {
      std::vector<float> lambda(n);
      for (std::size_t i = 0; i < n; ++i) {
        float density = kernels.Poly6(0.0F);
        Vector2 gradient{0.0F, 0.0F};
        float gradients = 0.0F;
        for (std::size_t j = 0; j < n; ++j) {
          if (!paired(i, j)) continue;
          const Vector2 r = predicted[i] - predicted[j];
          density += kernels.Poly6(glm::dot(r, r));
          const Vector2 g = kernels.SpikyGradient(r);
          gradient += g;
          gradients += glm::dot(g, g);
        }
        const float constraint = std::max(0.0F, density / rest - 1.0F);
        const float denominator = (glm::dot(gradient, gradient) + gradients) / (rest * rest);
        lambda[i] = -constraint / (denominator + relaxation / (rest * rest));
      }
      std::vector<Vector2> delta(n, Vector2(0.0F));
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
          if (paired(i, j)) delta[i] += (lambda[i] + lambda[j]) * kernels.SpikyGradient(predicted[i] - predicted[j]);
        delta[i] *= 0.7F / rest;  // the solver's Jacobi relaxation
      }
      for (std::size_t i = 0; i < n; ++i) predicted[i] += delta[i];
      for (const auto& shape : shapes) {
        if (!shape || shape->sensor) continue;
        const Vector2 min = shape->Min() - Vector2(m_settings.radius);
        const Vector2 max = shape->Max() + Vector2(m_settings.radius);
        for (std::size_t i = 0; i < n; ++i) {
          const Vector2 p = predicted[i];
          if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) continue;
          predicted[i] =
              Engine::FluidCollision::PushOut(*shape, position[i], p, m_settings.radius, m_settings.friction);
        }
      }
    }
    for (std::size_t i = 0; i < n; ++i) velocity[i] = (predicted[i] - position[i]) / dt;
    if (m_settings.viscosity > 0.0F) {
      std::vector<Vector2> smoothing(n, Vector2(0.0F));
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
          if (!paired(i, j)) continue;
          const Vector2 r = predicted[i] - predicted[j];
          smoothing[i] += (velocity[j] - velocity[i]) * kernels.Poly6(glm::dot(r, r));
        }
        smoothing[i] *= m_settings.viscosity / rest;
      }
      for (std::size_t i = 0; i < n; ++i) velocity[i] += smoothing[i];
    }
    m_position = predicted;
    m_velocity = velocity;
  }

  Engine::FluidSettings m_settings;
  Engine::FluidSimulation m_solver;  // for its rest density only
  std::vector<Engine::Vector2> m_position;
  std::vector<Engine::Vector2> m_velocity;
};

}  // namespace Velmora::Tests
