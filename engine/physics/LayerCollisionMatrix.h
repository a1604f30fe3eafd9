// Which pairs of the 32 layers collide (all of them, until told otherwise).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Layers.h"

namespace Velmora::Engine {

class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { m_rows.fill(~0U); }

  // Out-of-range layers collide with nothing.
  bool Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (m_rows[static_cast<size_t>(a)] >> static_cast<unsigned>(b) & 1U) != 0U;
  }
  void SetCollides(int a, int b, bool collides) {
    if (!Valid(a) || !Valid(b)) return;
    Set(a, b, collides);
    Set(b, a, collides);
  }
  // The layers that `layer` collides with.
  std::uint32_t Row(int layer) const { return Valid(layer) ? m_rows[static_cast<size_t>(layer)] : 0U; }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < Layers::Count; }
  void Set(int a, int b, bool collides) {
    const std::uint32_t bit = 1U << static_cast<unsigned>(b);
    auto& row = m_rows[static_cast<size_t>(a)];
    row = collides ? (row | bit) : (row & ~bit);
  }
  std::array<std::uint32_t, Layers::Count> m_rows{};
};

}  // namespace Velmora::Engine
