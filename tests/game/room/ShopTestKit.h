// The room's shops built from the shipped panels over small tables written
// for the test: the skin and furniture rows differ only in how they are got
// (coins, a video, a present, the shopping date, owned from the start).
// Cells are tapped on screen, as a player taps them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/room/SkinShopController.h"
#include "game/save/SaveData.h"
#include "tests/common/TempAssets.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/meta/SkinTables.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {

struct FurnitureRow {
  std::string type;
  std::string name;
  int price = 0;
  bool reward = false;
  int giftOrder = 0;
  std::string picture = "shop_cell_white.png";

  nlohmann::json Json() const {
    return {{"type", type},           {"name", name},      {"price", price},       {"reward", reward},
            {"giftOrder", giftOrder}, {"prefab", nullptr}, {"gaugeFill", picture}, {"icon", picture}};
  }
};

inline nlohmann::json FurnitureTable(const std::vector<FurnitureRow>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& row : rows) list.push_back(row.Json());
  return {{"type", "FurnitureMaster"}, {"furnitures", list}};
}

// Skins: one of each way to get one, on both sides.
inline std::vector<SkinRow> ShopSkins() {
  std::vector<SkinRow> rows = {
      {"boy_01"},                             // worn on a fresh save
      {.name = "boy_coins", .price = 300},    // for coins
      {.name = "boy_video", .reward = true},  // for a video
      {.name = "boy_gift", .giftOrder = 1},   // a present
      {.name = "boy_always", .alwaysUnlocked = true, .price = 900},
      {.name = "boy_gift_video", .giftOrder = 2, .reward = true},  // a present that is also a video reward
      {"girl_01"},
      {.name = "girl_coins", .price = 500},
      {.name = "girl_video", .reward = true},
      {.name = "girl_shopping", .price = 10, .shopping = true},
      {.name = "girl_shopping_video", .reward = true, .shopping = true},
  };
  return rows;
}

// Furniture: the default "01" of every slot, and one of each way to get one.
inline std::vector<FurnitureRow> ShopFurniture() {
  return {
      {"Table", "01"},
      {"Table", "02", 300},
      {"Table", "03", 0, true},
      {"Table", "05", 0, false, 1},
      {"Table", "06", 0, true, 2},  // a present that is also a video reward
      {"Chair", "01"},
      {"Floor", "01"},
      {"Floor", "05", 100, false, 0, "TestFloor_Empty.png"},
      {"Wall", "01"},
      {"Interior", "04", 200},
      {"Interior", "02", 500},
      {"Interior", "03", 0, true},
  };
}

class ShopTest : public ServicesTest {
 protected:
  ShopTest() {
    assets.Write("tables/SkinMasterPack.json", SkinPack({ShopSkins()}));
    assets.Write("tables/FurnitureMaster.json", FurnitureTable(ShopFurniture()));
    const auto empty = assets.Root() / "pictures" / "TestFloor_Empty.png";
    std::filesystem::create_directories(empty.parent_path());
    std::filesystem::copy_file(Engine::AssetDatabase::DefaultRoot() / "pictures" / "shop" / "shop_cell_white.png",
                               empty);
    assets.Use();
  }

  // The shipped panels under a canvas; the controller has started.
  Room::SkinShopController& Build() {
    Engine::Instantiate(*Engine::Prefab::Load("SoundsManager"));
    Engine::Canvas& canvas = MakeCanvas(*world);
    auto prefab = Engine::Prefab::Load("Shops");
    if (!prefab) throw std::runtime_error("no Shops prefab");
    Engine::GameObject* shops = Engine::Instantiate(*prefab, &canvas.GetTransform());
    Frames(1);
    auto* shop = shops->GetComponent<Room::SkinShopController>();
    if (shop == nullptr) throw std::runtime_error("no SkinShopController on Shops");
    return *shop;
  }
  // A new room visit: the shops built again over the same save.
  void FreshWorld() {
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
  }
  // Shows one panel and hides the other, as the room does.
  void ShowPanel(Room::SkinShopController& shop, bool skins) {
    Engine::Transform& root = shop.GetTransform();
    root.Find("SkinPanel")->GetGameObject().SetActive(skins);
    root.Find("FurniturePanel")->GetGameObject().SetActive(!skins);
    Seconds(0.3F);  // the panel has popped in
  }

  Room::SkinImageUI& SkinCell(Room::SkinShopController& shop, const std::string& name) {
    for (const auto& list : {shop.maleSkinUIs, shop.femaleSkinUIs})
      for (const auto& ref : list)
        if (ref.Get() != nullptr && ref.Get()->currentData->name == name) return *ref.Get();
    throw std::runtime_error("no cell for skin " + name);
  }
  Room::FurnitureImageUI& FurnitureCell(Room::SkinShopController& shop, FurnitureEnum type, const std::string& name) {
    for (const auto& ref : shop.furnitureUIs)
      if (ref.Get() != nullptr && ref.Get()->type() == type && ref.Get()->currentData->name == name) return *ref.Get();
    throw std::runtime_error("no cell for furniture " + name);
  }

  // A tap at the middle of an object on screen.
  void TapOn(const Engine::Component& target) {
    Tap(*world, Engine::RectTransform::Of(target.GetGameObject()).ScreenRect().Center());
  }

  // Coin sounds played since the last call.
  int CoinSounds() {
    int played = 0;
    for (const auto& record : Engine::EventLog::History())
      if (record.type == "sound" && record.data.value("op", "") == "play" && record.data.value("clip", "") == "coin")
        ++played;
    return played;
  }
  // Values written to disk since the last call (the history starts again).
  int SaveWrites() {
    int writes = 0;
    for (const auto& record : Engine::EventLog::History())
      if (record.type == "save" && record.data.value("op", "") == "write") ++writes;
    Engine::EventLog::ClearHistory();
    return writes;
  }

  TempAssets assets;
};

}  // namespace Velmora::Tests
