// A skin table: the rows in the order the shop shows them. Every skin lookup
// of the game goes through the table in force (SkinMasterPack::Get()).
#pragma once

#include <string_view>
#include <vector>

#include "game/tables/SkinData.h"

namespace Velmora {

struct SkinMaster {
  std::vector<SkinData> skins;

  const std::vector<SkinData>& All() const { return skins; }
  // The first row of that name, or null.
  const SkinData* Get(std::string_view skinName) const;
  const SkinData* GetCurrentBoySkin() const;
  const SkinData* GetCurrentGirlSkin() const;

  static void Describe(Engine::Fields<SkinMaster>& f) { f.Field("skins", &SkinMaster::skins); }
};

}  // namespace Velmora
