// What a figure or a trap of the pin puzzle is, as the fight rules see it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/Fields.h"

namespace Velmora::Game::Pin {

enum class ObjectType : std::int32_t {
  None = 0,
  Vip = 1,
  Bodyguard = 2,
  EnemyKnife = 3,
  EnemyGun = 4,
  Thorn = 5,
};

}  // namespace Velmora::Game::Pin

template <>
struct Velmora::Engine::EnumNames<Velmora::Game::Pin::ObjectType> {
  static constexpr std::array names{"None", "Vip", "Bodyguard", "EnemyKnife", "EnemyGun", "Thorn"};
};
