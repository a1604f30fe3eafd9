// The uniform grid of the fluid: cells one kernel radius wide over the
// solver's bounds. Each substep the particles are sorted by cell (a stable
// counting sort, so the order is the same on every run) and each particle's
// neighbours within the kernel radius are listed once, in compressed rows
// (CSR), for every iteration to reuse. Buffers grow to the largest count seen
// and are then reused: a steady step allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

class FluidGrid {
 public:
  // `cellSize` is the kernel radius; points outside [min, max] must have been removed.
  void Configure(Vector2 min, Vector2 max, float cellSize);

  // The sort: Order()[k] is the index (in `points`) of the k-th point in cell order.
  void Sort(std::span<const Vector2> points);
  std::span<const std::uint32_t> Order() const { return {m_order.data(), m_count}; }

  // The pairs of points (already in cell order) closer than the cell size, each pair once: the
  // neighbours listed for a point are those after it in cell order.
  void FindNeighbours(std::span<const Vector2> sortedPoints);
  std::span<const std::uint32_t> Neighbours(std::uint32_t point) const {
    return {m_neighbours.data() + m_rowStart[point], m_rowStart[point + 1] - m_rowStart[point]};
  }
  std::size_t NeighbourCount() const { return m_count > 0 ? m_rowStart[m_count] : 0; }

  int CellsX() const { return m_cellsX; }
  int CellsY() const { return m_cellsY; }
  std::uint32_t CellOf(Vector2 point) const;

 private:
  Vector2 m_min{0.0F, 0.0F};
  float m_reach = 1.0F;
  float m_cellSize = 1.0F;
  int m_cellsX = 1;
  int m_cellsY = 1;
  std::size_t m_count = 0;
  std::vector<std::uint32_t> m_keys;       // each point's cell
  std::vector<std::uint32_t> m_cellStart;  // first sorted point of each cell, and one past the last
  std::vector<std::uint32_t> m_order;
  std::vector<std::uint32_t> m_sortedKeys;
  std::vector<std::uint32_t> m_rowStart;
  std::vector<std::uint32_t> m_neighbours;
};

}  // namespace Velmora::Engine
