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
  std::size_t written = 0;
  m_rowStart[0] = 0;
  for (std::size_t i = 0; i < m_count; ++i) {
    const std::uint32_t key = m_sortedKeys[i];
    const int cx = static_cast<int>(key % static_cast<std::uint32_t>(m_cellsX));
    const int cy = static_cast<int>(key / static_cast<std::uint32_t>(m_cellsX));
    for (int y = std::max(0, cy - 1); y <= std::min(m_cellsY - 1, cy + 1); ++y) {
      for (int x = std::max(0, cx - 1); x <= std::min(m_cellsX - 1, cx + 1); ++x) {
        const std::size_t cell = static_cast<std::size_t>(y * m_cellsX + x);
        for (std::uint32_t j = m_cellStart[cell]; j < m_cellStart[cell + 1]; ++j) {
          if (j == i) continue;
          const Vector2 d = sorted[i] - sorted[j];
          if (glm::dot(d, d) >= reach2) continue;
          if (written >= m_neighbours.size()) m_neighbours.resize(std::max<std::size_t>(64, m_neighbours.size() * 2));
          m_neighbours[written++] = j;
        }
      }
    }
    m_rowStart[i + 1] = static_cast<std::uint32_t>(written);
  }
}

}  // namespace Velmora::Engine
