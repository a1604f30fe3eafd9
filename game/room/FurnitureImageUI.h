// One cell of the furniture shop: the item's thumbnail over the layers of
// its offer. A decoration's cell says whether it is placed, a slot item's
// whether it is the slot's choice; the cell follows the coins and that
// choice, and a tap publishes its item.
#pragma once

#include <optional>
#include <string>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/room/ShopCell.h"
#include "game/tables/FurnitureData.h"

namespace Velmora::Room {

class FurnitureImageUI final : public ShopCell {
 public:
  Engine::Ref<Engine::Image> furnitureImage;
  // "Empty" written over a thumbnail that shows no item (a bare floor or wall).
  Engine::Ref<Engine::Text> emptyText;

  // Fixed by the first fill.
  std::optional<FurnitureData> currentData;
  std::string currentWord = "Current";
  std::string selectWord = "Select";

  static ShopOffer OfferOf(const FurnitureData& item);

  FurnitureEnum type() const { return currentData ? currentData->type : FurnitureEnum::Table; }

  // Fills the cell; the first call fixes its item and words and starts watching.
  void SetFurnitureImageUI(const FurnitureData& item);
  Engine::Observable<FurnitureData> OnFurnitureSelectedAsObservable() const {
    return m_onFurnitureSelected.AsObservable();
  }

  void Awake() override;
  void OnDestroy() override { m_onFurnitureSelected.OnCompleted(); }

  static void Describe(Engine::Fields<FurnitureImageUI>& f) {
    f.Inherit<ShopCell>()
        .Field("furnitureImage", &FurnitureImageUI::furnitureImage)
        .Field("emptyText", &FurnitureImageUI::emptyText);
  }

 private:
  void Refresh();

  Engine::Subject<FurnitureData> m_onFurnitureSelected;
};

}  // namespace Velmora::Room
