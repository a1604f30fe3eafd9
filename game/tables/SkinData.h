// One skin: a complete character model for the boy or the girl, with the
// portrait and icon the shop, the gauges and the relation scene show, and the
// way a player gets it (coins, a rewarded video, the shopping date, a gift, or
// owned from the start). Boy skins are named "boy...", girl skins "girl...".
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"

namespace Velmora {

struct SkinData {
  std::string name;
  int price = 0;                // coins in the skin shop
  bool reward = false;          // got by watching a rewarded video
  bool alwaysUnlocked = false;  // owned by every player from the start
  bool shopping = false;        // got only in the shopping date
  int giftOrder = 0;            // > 0: got only as a present, in this order
  Engine::PrefabRef prefab;     // the character model
  Engine::FileRef gaugeFill;    // the large portrait
  Engine::FileRef icon;         // the small face icon

  bool IsBoy() const;
  bool IsGirl() const;
  bool IsGift() const { return giftOrder > 0; }
  // In the saved unlocked list, or owned by everyone.
  bool IsUnlocked() const;
  // The skin the boy or the girl wears now.
  bool IsCurrentSkin() const;

  static void Describe(Engine::Fields<SkinData>& f) {
    f.Field("name", &SkinData::name)
        .Field("price", &SkinData::price)
        .Field("reward", &SkinData::reward)
        .Field("alwaysUnlocked", &SkinData::alwaysUnlocked)
        .Field("shopping", &SkinData::shopping)
        .Field("giftOrder", &SkinData::giftOrder)
        .Field("prefab", &SkinData::prefab)
        .Field("gaugeFill", &SkinData::gaugeFill)
        .Field("icon", &SkinData::icon);
  }
};

}  // namespace Velmora
