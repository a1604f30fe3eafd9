// The badges: lit while something of their part of the catalogue is locked,
// sold for coins only and affordable; never for video, present or shopping
// items; looked at again after every unlock.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/room/NotificationIcon.h"
#include "tests/game/room/ShopTestKit.h"

namespace Velmora::Tests {
namespace {

using Room::NotificationIcon;
using Room::NotificationIconEnum;

constexpr NotificationIconEnum kAll[] = {NotificationIconEnum::Table,      NotificationIconEnum::Chair,
                                         NotificationIconEnum::Floor,      NotificationIconEnum::Wall,
                                         NotificationIconEnum::Interior,   NotificationIconEnum::MaleSkin,
                                         NotificationIconEnum::FemaleSkin, NotificationIconEnum::Furniture,
                                         NotificationIconEnum::Skin,       NotificationIconEnum::Shop};

std::string NameOf(NotificationIconEnum category) {
  return Engine::EnumNames<NotificationIconEnum>::names[static_cast<size_t>(category)];
}

class NotificationIconTest : public ShopTest {
 protected:
  // The shipped panels with their page and tab badges, and the room's three badges beside them.
  void BuildBadges() {
    Room::SkinShopController& shop = Build();
    m_shop = &shop;
    auto badge = [&](const std::string& path) -> NotificationIcon& {
      auto* icon = shop.GetTransform().Find(path)->GetGameObject().GetComponent<NotificationIcon>();
      if (icon == nullptr) throw std::runtime_error("no badge at " + path);
      return *icon;
    };
    for (const char* tab : {"Table", "Chair", "Floor", "Wall", "Interior"})
      m_badges[badge(std::string("FurniturePanel/Body/Tabs/") + tab + "/Badge")._enum] =
          &badge(std::string("FurniturePanel/Body/Tabs/") + tab + "/Badge");
    m_badges[NotificationIconEnum::MaleSkin] = &badge("SkinPanel/Body/BoyTab/Badge");
    m_badges[NotificationIconEnum::FemaleSkin] = &badge("SkinPanel/Body/GirlTab/Badge");
    for (NotificationIconEnum category :
         {NotificationIconEnum::Furniture, NotificationIconEnum::Skin, NotificationIconEnum::Shop}) {
      Engine::GameObject* object = world->CreateGameObject("RoomBadge" + NameOf(category));
      object->AddComponent<Engine::Image>();
      auto* icon = object->AddComponent<NotificationIcon>();
      icon->_enum = category;
      m_badges[category] = icon;
    }
    Frames(1);
  }
  std::set<std::string> Lit() const {
    std::set<std::string> lit;
    for (const auto& [category, icon] : m_badges)
      if (icon->_image.Get() != nullptr && icon->_image.Get()->Enabled()) lit.insert(NameOf(category));
    return lit;
  }

  Room::SkinShopController* m_shop = nullptr;
  std::map<NotificationIconEnum, NotificationIcon*> m_badges;
};

TEST_F(NotificationIconTest, BadgesLightForAffordableCoinItemsOnlyWithTheirCategoryAndTheShop) {
  // The shop's tables (coin items: boy 300, girl 500, table 300, floor 100, decorations 200 and 500;
  // free video and present items everywhere; a 10-coin shopping skin), plus a chair sold for 0 coins.
  auto furniture = ShopFurniture();
  furniture.push_back({"Chair", "02", 0});
  struct Case {
    int coins;
    std::set<std::string> lit;
  };
  const Case cases[] = {
      {0, {"Chair", "Furniture", "Shop"}},
      {99, {"Chair", "Furniture", "Shop"}},
      {100, {"Chair", "Floor", "Furniture", "Shop"}},
      {300, {"Table", "Chair", "Floor", "Interior", "MaleSkin", "Furniture", "Skin", "Shop"}},
      {500, {"Table", "Chair", "Floor", "Interior", "MaleSkin", "FemaleSkin", "Furniture", "Skin", "Shop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins");
    assets.Write("tables/FurnitureMaster.json", FurnitureTable(furniture));
    assets.Use();
    FreshWorld();
    m_badges.clear();
    SaveData::SetCoin(c.coins);
    BuildBadges();
    EXPECT_EQ(Lit(), c.lit);
  }
}

TEST_F(NotificationIconTest, VideoPresentAndShoppingItemsNeverLightABadgeWhateverTheirPrice) {
  // Only such items are locked: every coin item is owned.
  for (const char* skin : {"boy_coins", "girl_coins"}) SaveData::UnlockSkin(skin);
  SaveData::UnlockFurniture(FurnitureEnum::Table, "02");
  SaveData::UnlockFurniture(FurnitureEnum::Floor, "05");
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "04");
  SaveData::UnlockFurniture(FurnitureEnum::Interior, "02");
  SaveData::SetCoin(100000);
  BuildBadges();
  EXPECT_TRUE(Lit().empty());
}

TEST_F(NotificationIconTest, BuyingTheLastAffordableItemHidesItsBadgesAtOnceButCoinsAloneMoveNothing) {
  SaveData::SetCoin(300);
  BuildBadges();
  ASSERT_TRUE(Lit().contains("MaleSkin"));
  ShowPanel(*m_shop, true);
  m_shop->SetButtonState(true);
  Frames(1);
  TapOn(SkinCell(*m_shop, "boy_coins"));
  Frames(1);
  EXPECT_EQ(SaveData::Coin(), 0);
  EXPECT_EQ(Lit(), (std::set<std::string>{}));

  // Coins that arrive without an unlock leave the badges as they are...
  SaveData::SetCoin(500);
  Frames(3);
  EXPECT_EQ(Lit(), (std::set<std::string>{}));
  // ...until the next unlock looks again.
  SaveData::UnlockFurniture(FurnitureEnum::Floor, "05");
  Frames(1);
  EXPECT_EQ(Lit(), (std::set<std::string>{"Table", "Interior", "FemaleSkin", "Furniture", "Skin", "Shop"}));
}

TEST_F(NotificationIconTest, EveryCategoryHasItsTestAndAValueOutsideTheTableLightsNothing) {
  SaveData::SetCoin(100000);
  BuildBadges();
  NotificationIcon& icon = *m_badges[NotificationIconEnum::Shop];
  for (NotificationIconEnum category : kAll) {
    const bool expected = category != NotificationIconEnum::Chair && category != NotificationIconEnum::Wall;
    EXPECT_EQ(icon.IsBuyable(category), expected) << NameOf(category);
  }
  const auto outside = static_cast<NotificationIconEnum>(10);
  EXPECT_FALSE(icon.IsBuyable(outside));
  icon.ToggleIcon(outside);
  EXPECT_FALSE(icon._image.Get()->Enabled());
}

}  // namespace
}  // namespace Velmora::Tests
