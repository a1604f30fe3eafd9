// One piece of furniture: a slot item (a table, chair, floor or wall, of
// which the room shows one each) or a decoration (any number placed). Names
// are two characters ("01"), unique within their category; the save keeps
// slot choices and unlocks as category key + name ("furniture_Chair03").
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "game/save/FurnitureEnum.h"

namespace Velmora {

struct FurnitureData {
  FurnitureEnum type = FurnitureEnum::Table;
  std::string name;
  int price = 0;              // coins in the furniture shop
  bool reward = false;        // got by watching a rewarded video instead of paying
  int giftOrder = 0;          // > 0: got only as a present; the shop shows it grey
  Engine::PrefabRef prefab;   // what the room builds; may be empty (the slot shows nothing)
  Engine::FileRef gaugeFill;  // the shop thumbnail
  Engine::FileRef icon;       // the small icon

  bool IsGift() const { return giftOrder > 0; }
  bool IsUnlocked() const;
  // A decoration: placed in the room. A slot item: the slot's saved value names it.
  bool IsCurrentSelectedFurniture() const;

  static void Describe(Engine::Fields<FurnitureData>& f) {
    f.Field("type", &FurnitureData::type)
        .Field("name", &FurnitureData::name)
        .Field("price", &FurnitureData::price)
        .Field("reward", &FurnitureData::reward)
        .Field("giftOrder", &FurnitureData::giftOrder)
        .Field("prefab", &FurnitureData::prefab)
        .Field("gaugeFill", &FurnitureData::gaugeFill)
        .Field("icon", &FurnitureData::icon);
  }
};

}  // namespace Velmora
