// The parts of the catalogue a badge can watch.
#pragma once

#include <array>

#include "engine/assets/Fields.h"

namespace Velmora::Room {

enum class NotificationIconEnum {
  Table = 0,
  Chair = 1,
  Floor = 2,
  Wall = 3,
  Interior = 4,
  MaleSkin = 5,
  FemaleSkin = 6,
  Furniture = 7,  // every furniture category
  Skin = 8,       // boy and girl skins
  Shop = 9,       // skins and furniture
};

}  // namespace Velmora::Room

template <>
struct Velmora::Engine::EnumNames<Velmora::Room::NotificationIconEnum> {
  static constexpr std::array names{"Table",    "Chair",      "Floor",     "Wall", "Interior",
                                    "MaleSkin", "FemaleSkin", "Furniture", "Skin", "Shop"};
};
