/*
 * Builds furniture save keys in steps: ToStringQuick gives the category word, GetKey puts the
 * prefix before it and GetDefaultName appends the suffix, so Chair gives "furniture_Chair" and
 * then "furniture_Chair01".
 */
#include "game/save/FurnitureEnum.h"

namespace Velmora {

std::string FurnitureEnumExtensions::ToStringQuick(FurnitureEnum category) {
  switch (category) {
    case FurnitureEnum::Table:
      return "Table";
    case FurnitureEnum::Chair:
      return "Chair";
    case FurnitureEnum::Floor:
      return "Floor";
    case FurnitureEnum::Wall:
      return "Wall";
    case FurnitureEnum::Interior:
      return "Interior";
  }
  return "";
}

std::string FurnitureEnumExtensions::GetKey(FurnitureEnum category) { return KeyPrefix + ToStringQuick(category); }

std::string FurnitureEnumExtensions::GetDefaultName(FurnitureEnum category) {
  return GetKey(category) + DefaultNameSuffix;
}

}  // namespace Velmora
