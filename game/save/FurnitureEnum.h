// The furniture categories of the room and the keys their choices are saved
// under: a slot category (Table, Chair, Floor, Wall) holds one item, saved as
// "furniture_" + category + item number ("furniture_Chair03"); Interior items
// are any number of decorations toggled in a list.
#pragma once

#include <array>
#include <string>

#include "engine/assets/Fields.h"

namespace Velmora {

enum class FurnitureEnum { Table = 0, Chair = 1, Floor = 2, Wall = 3, Interior = 4 };

struct FurnitureEnumExtensions {
  static constexpr const char* KeyPrefix = "furniture_";
  static constexpr const char* DefaultNameSuffix = "01";

  // "Table", "Chair", "Floor", "Wall", "Interior"; "" for a value outside the enumeration.
  static std::string ToStringQuick(FurnitureEnum category);
  static std::string GetKey(FurnitureEnum category);
  static std::string GetDefaultName(FurnitureEnum category);
};

}  // namespace Velmora

template <>
struct Velmora::Engine::EnumNames<Velmora::FurnitureEnum> {
  static constexpr std::array names{"Table", "Chair", "Floor", "Wall", "Interior"};
};
