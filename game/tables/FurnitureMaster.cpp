/*
 * Loads the furniture table and finds rows by a linear scan; a found row points into the table, so
 * the caller must keep the table alive.
 */
#include "game/tables/FurnitureMaster.h"

#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::FurnitureMaster, "FurnitureMaster")

namespace Velmora {

std::shared_ptr<const FurnitureMaster> FurnitureMaster::Instance() { return TableInstance<FurnitureMaster>(AssetName); }

const FurnitureData* FurnitureMaster::Get(FurnitureEnum category, std::string_view name) const {
  for (const auto& row : furnitures)
    if (row.type == category && row.name == name) return &row;
  return nullptr;
}

}  // namespace Velmora
