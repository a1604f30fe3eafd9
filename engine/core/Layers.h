// The 32 named layers. Layer 2 ("Ignore Raycast") is never hit by ray casts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Engine {

class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int UI = 5;

  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);
  // Mask of the named layers; unknown names are skipped.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  static void ResetNames();
};

}  // namespace Velmora::Engine
