// A badge on a shop button or tab: shown while something of its part of the
// catalogue is still locked, sold for coins only, and affordable with the
// coins held. It looks again on entering the room and after every unlock
// (the unlocked lists grow); a change of the coins alone does not move it.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/room/NotificationIconEnum.h"
#include "game/tables/FurnitureData.h"
#include "game/tables/SkinData.h"

namespace Velmora::Room {

class NotificationIcon final : public Engine::Behaviour {
 public:
  NotificationIconEnum _enum = NotificationIconEnum::Shop;

  // Runtime: the badge image on this object and the items that could light it.
  Engine::Ref<Engine::Image> _image;
  std::vector<SkinData> _skin;
  std::vector<FurnitureData> _furniture;

  // Recomputes the candidates and shows the image when the category's test holds.
  void ToggleIcon(NotificationIconEnum category);
  void GetAllUnlockedItem();

  bool IsTableBuyable() const { return IsFurnitureBuyable(FurnitureEnum::Table); }
  bool IsChairBuyable() const { return IsFurnitureBuyable(FurnitureEnum::Chair); }
  bool IsFloorBuyable() const { return IsFurnitureBuyable(FurnitureEnum::Floor); }
  bool IsWallBuyable() const { return IsFurnitureBuyable(FurnitureEnum::Wall); }
  bool IsInteriorBuyable() const { return IsFurnitureBuyable(FurnitureEnum::Interior); }
  bool IsMaleBuyable() const;
  bool IsFemaleBuyable() const;
  bool IsFurnitureBuyable() const;
  bool IsSkinByuable() const;
  bool IsShopBuyable() const { return IsSkinByuable() || IsFurnitureBuyable(); }
  // The test of a category; false for a value outside the enumeration.
  bool IsBuyable(NotificationIconEnum category) const;

  void Start() override;

  static void Describe(Engine::Fields<NotificationIcon>& f) { f.Field("_enum", &NotificationIcon::_enum); }

 private:
  bool IsFurnitureBuyable(FurnitureEnum category) const;
};

}  // namespace Velmora::Room
