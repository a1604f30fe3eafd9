// The furniture table: every slot item and decoration in the order the shop
// shows them. Loaded once by name ("FurnitureMaster") and cached.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/tables/FurnitureData.h"

namespace Velmora {

struct FurnitureMaster {
  static constexpr const char* AssetName = "FurnitureMaster";

  std::vector<FurnitureData> furnitures;

  // The loaded table; an empty one (logged) when the asset is missing or broken.
  static std::shared_ptr<const FurnitureMaster> Instance();

  const std::vector<FurnitureData>& All() const { return furnitures; }
  // The first row of that category and name, or null.
  const FurnitureData* Get(FurnitureEnum category, std::string_view name) const;

  static void Describe(Engine::Fields<FurnitureMaster>& f) { f.Field("furnitures", &FurnitureMaster::furnitures); }
};

}  // namespace Velmora
