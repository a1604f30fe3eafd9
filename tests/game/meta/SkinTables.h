// Skin tables written for one test: rows that differ only in what a case
// needs, all borrowing a shipped model and pictures so that they load.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/common/TempAssets.h"

namespace Velmora::Tests {

struct SkinRow {
  std::string name;
  int giftOrder = 0;
  bool alwaysUnlocked = false;
  int price = 0;
  bool reward = false;
  bool shopping = false;

  nlohmann::json Json() const {
    const bool boy = name.starts_with("boy");
    return {{"name", name},
            {"price", price},
            {"reward", reward},
            {"shopping", shopping},
            {"alwaysUnlocked", alwaysUnlocked},
            {"giftOrder", giftOrder},
            {"prefab", boy ? "boy_01" : "girl_01"},
            {"gaugeFill", boy ? "boy_01_portrait.png" : "girl_01_portrait.png"},
            {"icon", boy ? "boy_01_icon.png" : "girl_01_icon.png"}};
  }
};

// A pack of one table per list of rows.
inline nlohmann::json SkinPack(const std::vector<std::vector<SkinRow>>& masters) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& rows : masters) {
    nlohmann::json skins = nlohmann::json::array();
    for (const auto& row : rows) skins.push_back(row.Json());
    list.push_back({{"skins", skins}});
  }
  return {{"type", "SkinMasterPack"}, {"masters", list}};
}

inline void UseSkinTable(TempAssets& assets, const std::vector<SkinRow>& rows) {
  assets.Write("tables/SkinMasterPack.json", SkinPack({rows}));
  assets.Use();
}

}  // namespace Velmora::Tests
