// A running 64-bit hash of what a layout reads (rectangles, texts, the
// layout components' settings), so that the canvas can tell that nothing a
// layout depends on changed since it last ran and leave the result as it is.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Velmora::Engine {

class LayoutHash {
 public:
  LayoutHash& Add(std::uint64_t value) {
    // FNV-1a over the value's eight bytes, folded in one step.
    m_value = (m_value ^ value) * 1099511628211ULL;
    m_value ^= m_value >> 29;
    return *this;
  }
  LayoutHash& Add(float value) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  LayoutHash& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  LayoutHash& Add(bool value) { return Add(static_cast<std::uint64_t>(value ? 0x9E37U : 0x79B9U)); }
  LayoutHash& Add(const void* pointer) {
    return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
  LayoutHash& Add(Vector2 value) { return Add(value.x).Add(value.y); }
  LayoutHash& Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (const char c : text) m_value = (m_value ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return *this;
  }

  std::uint64_t Value() const { return m_value; }

 private:
  std::uint64_t m_value = 1469598103934665603ULL;
};

}  // namespace Velmora::Engine
