#include "game/tables/FurnitureData.h"

#include <algorithm>

#include "game/save/SaveData.h"

namespace Velmora {

bool FurnitureData::IsUnlocked() const { return SaveData::IsUnlockedFurniture(type, name); }

bool FurnitureData::IsCurrentSelectedFurniture() const {
  if (type == FurnitureEnum::Interior) {
    const StringList placed = SaveData::GetInteriorPutData();
    return std::find(placed.begin(), placed.end(), name) != placed.end();
  }
  // The saved value is the category key followed by the name.
  return SaveData::GetFurniture(type).find(name) != std::string::npos;
}

}  // namespace Velmora
