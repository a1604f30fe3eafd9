// The skin tables of the game: variants of one table, of which the
// "skin_master" switch chooses the one in force. Loaded once by name
// ("SkinMasterPack") and cached.
#pragma once

#include <memory>
#include <vector>

#include "game/tables/SkinMaster.h"

namespace Velmora {

struct SkinMasterPack {
  static constexpr const char* AssetName = "SkinMasterPack";

  std::vector<SkinMaster> masters;

  // The loaded pack; an empty one (logged) when the asset is missing or broken.
  static std::shared_ptr<const SkinMasterPack> Instance();
  // The table in force; an empty table for an empty pack.
  static std::shared_ptr<const SkinMaster> Get();
  static std::shared_ptr<const SkinMaster> Get(const std::shared_ptr<const SkinMasterPack>& pack, int index);

  static void Describe(Engine::Fields<SkinMasterPack>& f) { f.Field("masters", &SkinMasterPack::masters); }
};

}  // namespace Velmora
