/*
 * Lights or clears a badge by comparing prices with the coins held. Start draws it once and then
 * watches the two unlock lists; a change runs ToggleIcon, which rebuilds _skin and _furniture from
 * the catalogues before it asks IsBuyable about the category. The category tests read those two
 * lists as they were last rebuilt, so they answer false before the first rebuild.
 */
#include "game/room/NotificationIcon.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"
#include "game/room/FurnitureImageUI.h"
#include "game/room/SkinImageUI.h"
#include "game/save/SaveData.h"
#include "game/tables/FurnitureMaster.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::NotificationIcon, "NotificationIcon")

namespace Velmora::Room {

using namespace Velmora::Engine;

namespace {

// True when at least one row passes the filter at a price the coins cover: a price of 100 passes
// with 100 coins and fails with 99, and an empty list gives false. The coins are read once, so the
// whole scan uses one amount.
template <class Row, class Filter>
bool AnyAffordable(const std::vector<Row>& rows, Filter filter) {
  const int coins = SaveData::Coin();
  return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return filter(row) && row.price <= coins; });
}

}  // namespace

void NotificationIcon::Start() {
  _image = Ref<Image>(GetGameObject().GetComponent<Image>());
  // Drawn here because the watcher below skips its first value.
  ToggleIcon(_enum);
  // The unlock operations only ever add, so a change of either length is an unlock.
  const auto lengths = [] {
    // The pair lets one watcher cover both lists: a skin unlock turns (3, 5) into (4, 5), which
    // compares unequal.
    return std::make_pair(SaveData::GetSkinUnlockData().size(), SaveData::GetFurnitureUnlockData().size());
  };
  ObserveEveryValueChanged(*this, lengths).Skip(1).Subscribe([this](const auto&) { ToggleIcon(_enum); }).AddTo(*this);
}

void NotificationIcon::GetAllUnlockedItem() {
  _skin.clear();
  // Exactly what the shops sell for coins: not owned (nor owned by everyone), not a present or a
  // shopping-date skin, not a video reward.
  for (const SkinData& skin : SkinMasterPack::Get()->All())
    if (SkinImageUI::OfferOf(skin) == ShopOffer::ForCoins) _skin.push_back(skin);
  _furniture.clear();
  for (const FurnitureData& item : FurnitureMaster::Instance()->All())
    if (FurnitureImageUI::OfferOf(item) == ShopOffer::ForCoins) _furniture.push_back(item);
}

void NotificationIcon::ToggleIcon(NotificationIconEnum category) {
  GetAllUnlockedItem();
  // Only the image is switched; the object that also carries this component is left as it is.
  if (Image* image = _image.Get()) image->SetEnabled(IsBuyable(category));
}

bool NotificationIcon::IsFurnitureBuyable(FurnitureEnum category) const {
  return AnyAffordable(_furniture, [category](const FurnitureData& item) { return item.type == category; });
}

bool NotificationIcon::IsFurnitureBuyable() const {
  return AnyAffordable(_furniture, [](const FurnitureData&) { return true; });
}

bool NotificationIcon::IsMaleBuyable() const {
  return AnyAffordable(_skin, [](const SkinData& skin) { return skin.IsBoy(); });
}

bool NotificationIcon::IsFemaleBuyable() const {
  return AnyAffordable(_skin, [](const SkinData& skin) { return skin.IsGirl(); });
}

bool NotificationIcon::IsSkinByuable() const {
  return AnyAffordable(_skin, [](const SkinData&) { return true; });
}

bool NotificationIcon::IsBuyable(NotificationIconEnum category) const {
  // A new enumerator needs its own case here, or its badge stays dark.
  switch (category) {
    case NotificationIconEnum::Table:
      return IsTableBuyable();
    case NotificationIconEnum::Chair:
      return IsChairBuyable();
    case NotificationIconEnum::Floor:
      return IsFloorBuyable();
    case NotificationIconEnum::Wall:
      return IsWallBuyable();
    case NotificationIconEnum::Interior:
      return IsInteriorBuyable();
    case NotificationIconEnum::MaleSkin:
      return IsMaleBuyable();
    case NotificationIconEnum::FemaleSkin:
      return IsFemaleBuyable();
    case NotificationIconEnum::Furniture:
      return IsFurnitureBuyable();
    case NotificationIconEnum::Skin:
      return IsSkinByuable();
    case NotificationIconEnum::Shop:
      return IsShopBuyable();
  }
  return false;
}

}  // namespace Velmora::Room
