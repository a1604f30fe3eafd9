/*
 * Finds skins by scanning the rows, and the worn ones by their saved names.
 */
#include "game/tables/SkinMaster.h"

#include "game/save/SaveData.h"

namespace Velmora {

const SkinData* SkinMaster::Get(std::string_view skinName) const {
  for (const auto& skin : skins)
    if (skin.name == skinName) return &skin;
  return nullptr;
}

// Null when the saved name has no row in this table.
const SkinData* SkinMaster::GetCurrentBoySkin() const { return Get(SaveData::BoySkin()); }
const SkinData* SkinMaster::GetCurrentGirlSkin() const { return Get(SaveData::GirlSkin()); }

}  // namespace Velmora
