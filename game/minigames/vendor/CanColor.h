// The drinks the vending machine sells; only the blue one is the one she asked for.
#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/Fields.h"

namespace Velmora::Game::Vendor {

enum class CanColor : std::int32_t { Blue = 0, Red = 1, Green = 2, Orange = 3 };

const char* ToString(CanColor color);

}  // namespace Velmora::Game::Vendor

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Vendor::CanColor> {
  static constexpr std::array names{"Blue", "Red", "Green", "Orange"};
};
