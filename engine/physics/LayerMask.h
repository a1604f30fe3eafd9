// A set of layers for ray casts and probes, written in data as a list of
// layer names (["Default", "Player"]) or as the mask's number.
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace Velmora::Engine {

struct LayerMask {
  std::uint32_t value = 0;

  bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (1U << static_cast<unsigned>(layer))) != 0;
  }
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const Json& json, LayerMask& out, ReadContext& ctx);
  static void Copy(const LayerMask& s, LayerMask& t, const CloneContext&) { t = s; }
};

}  // namespace Velmora::Engine
