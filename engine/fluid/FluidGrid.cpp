#include "engine/fluid/FluidGrid.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

void FluidGrid::Configure(Vector2 min, Vector2 max, float cellSize) {
  m_min = min;
  m_reach = cellSize;
  // Cells a hair wider than the reach: two points closer than the reach are then never two cells
  // apart, whatever the rounding of their cell numbers.
  m_cellSize = cellSize * 1.0001F;
  const Vector2 size = glm::max(max - min, Vector2(cellSize));
  m_cellsX = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
  m_cellsY = std::max(1, static_cast<int>(std::ceil(size.y / cellSize)));
  m_cellStart.assign(static_cast<std::size_t>(m_cellsX) * static_cast<std::size_t>(m_cellsY) + 1, 0);
}

std::uint32_t FluidGrid::CellOf(Vector2 point) const {
  const Vector2 cell = (point - m_min) / m_cellSize;
  const int x = std::clamp(static_cast<int>(std::floor(cell.x)), 0, m_cellsX - 1);
  const int y = std::clamp(static_cast<int>(std::floor(cell.y)), 0, m_cellsY - 1);
  return static_cast<std::uint32_t>(y * m_cellsX + x);
}

void FluidGrid::Sort(std::span<const Vector2> points) {
  m_count = points.size();
  if (m_keys.size() < m_count) {
    m_keys.resize(m_count);
    m_order.resize(m_count);
    m_sortedKeys.resize(m_count);
  }
  std::fill(m_cellStart.begin(), m_cellStart.end(), 0U);
  for (std::size_t i = 0; i < m_count; ++i) {
    m_keys[i] = CellOf(points[i]);
    ++m_cellStart[m_keys[i] + 1];
  }
  for (std::size_t c = 1; c < m_cellStart.size(); ++c) m_cellStart[c] += m_cellStart[c - 1];
  // Stable: points of one cell keep their order.
  for (std::size_t i = 0; i < m_count; ++i) {
    const std::uint32_t key = m_keys[i];
    m_order[m_cellStart[key]++] = static_cast<std::uint32_t>(i);
  }
  // The increments moved each start to the next cell's; shift them back.
  for (std::size_t c = m_cellStart.size() - 1; c > 0; --c) m_cellStart[c] = m_cellStart[c - 1];
  m_cellStart[0] = 0;
  for (std::size_t k = 0; k < m_count; ++k) m_sortedKeys[k] = m_keys[m_order[k]];
}

void FluidGrid::FindNeighbours(std::span<const Vector2> sorted) {
  const float reach2 = m_reach * m_reach;
  if (m_rowStart.size() < m_count + 1) m_rowStart.resize(m_count + 1);
  // Cells (x-1..x+1, y) are next to each other in cell order: one run of sorted points per row.
  struct Runs {
    std::uint32_t begin[3];
    std::uint32_t end[3];
    int count = 0;
  };
  auto runsOf = [this](std::uint32_t key) {
    Runs runs;
    const int cx = static_cast<int>(key % static_cast<std::uint32_t>(m_cellsX));
    const int cy = static_cast<int>(key / static_cast<std::uint32_t>(m_cellsX));
    const int x0 = std::max(0, cx - 1);
    const int x1 = std::min(m_cellsX - 1, cx + 1);
    for (int y = std::max(0, cy - 1); y <= std::min(m_cellsY - 1, cy + 1); ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_cellsX);
      runs.begin[runs.count] = m_cellStart[row + static_cast<std::size_t>(x0)];
      runs.end[runs.count] = m_cellStart[row + static_cast<std::size_t>(x1) + 1];
      ++runs.count;
    }
    return runs;
  };
  // The most candidates any point can have, so that the rows are written without a check per pair.
  std::size_t candidates = 0;
  for (std::size_t i = 0; i < m_count;) {
    const std::uint32_t key = m_sortedKeys[i];
    const std::size_t cellEnd = m_cellStart[key + 1];
    const Runs runs = runsOf(key);
    std::size_t around = 0;
    for (int r = 0; r < runs.count; ++r) around += runs.end[r] - runs.begin[r];
    candidates += around * (cellEnd - i);
    i = cellEnd;
  }
  if (m_neighbours.size() < candidates) m_neighbours.resize(candidates);
  std::uint32_t written = 0;
  m_rowStart[0] = 0;
  for (std::size_t i = 0; i < m_count;) {
    const std::uint32_t key = m_sortedKeys[i];
    const std::size_t cellEnd = m_cellStart[key + 1];
    const Runs runs = runsOf(key);
    for (; i < cellEnd; ++i) {
      const Vector2 p = sorted[i];
      for (int r = 0; r < runs.count; ++r) {
        for (std::uint32_t j = runs.begin[r]; j < runs.end[r]; ++j) {
          const Vector2 d = p - sorted[j];
          if (j > i && glm::dot(d, d) < reach2) m_neighbours[written++] = j;
        }
      }
      m_rowStart[i + 1] = written;
    }
  }
}

}  // namespace Velmora::Engine
