/*
 * Fills a shop cell once and then keeps it current. SetFurnitureImageUI stores the item, picks the
 * words for its kind and draws it; after that, watchers on the save data call Refresh, which
 * redraws the stored item against the present save state. A tap goes the other way, out through
 * m_onFurnitureSelected, and is dropped while the cell has no item.
 */
#include "game/room/FurnitureImageUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::FurnitureImageUI, "FurnitureImageUI")
VELMORA_USES_TEXT_KEY("SKIN_CURRENT")
VELMORA_USES_TEXT_KEY("SKIN_SELECT")
VELMORA_USES_TEXT_KEY("SKIN_PLACE")
VELMORA_USES_TEXT_KEY("SKIN_PLACED")

namespace Velmora::Room {

using namespace Velmora::Engine;

ShopOffer FurnitureImageUI::OfferOf(const FurnitureData& item) {
  // The Room:: is needed: the one-argument member of the same name hides the namespace's function
  // here.
  return Room::OfferOf(item.IsUnlocked(), item.IsGift(), item.reward);
}

void FurnitureImageUI::Awake() {
  if (Button* button = uiButton.Get()) {
    button->OnClickAsObservable()
        .Subscribe([this](const Unit&) {
          if (currentData) m_onFurnitureSelected.OnNext(*currentData);
        })
        .AddTo(*this);
  }
}

void FurnitureImageUI::SetFurnitureImageUI(const FurnitureData& item) {
  // A repeat call only redraws the item of the first one; going further would subscribe the
  // watchers a second time.
  if (currentData) {
    Refresh();
    return;
  }
  currentData = item;
  const auto texts = LocalizeTextMaster::Instance();
  const bool decoration = item.type == FurnitureEnum::Interior;
  selectWord = texts->Get(decoration ? "SKIN_PLACE" : "SKIN_SELECT");
  currentWord = texts->Get(decoration ? "SKIN_PLACED" : "SKIN_CURRENT");
  // The item and both words must be set by now, since Refresh reads all three.
  Refresh();

  // Skip(1): each watcher's first value is what was just shown.
  ObserveEveryValueChanged(*this, [] { return SaveData::Coin(); })
      .Skip(1)
      .Subscribe([this](int) { Refresh(); })
      .AddTo(*this);
  if (decoration) {
    ObserveEveryValueChanged(*this, [] { return SaveData::GetInteriorPutData().size(); })
        .Skip(1)
        .Subscribe([this](std::size_t) { Refresh(); })
        .AddTo(*this);
  } else {
    // Captured by value, so the watcher carries its own category and follows that one slot's
    // choice.
    const FurnitureEnum slot = item.type;
    ObserveEveryValueChanged(*this, [slot] { return SaveData::GetFurniture(slot); })
        .Skip(1)
        .Subscribe([this](const std::string&) { Refresh(); })
        .AddTo(*this);
  }
}

void FurnitureImageUI::Refresh() {
  if (!currentData) return;
  const FurnitureData& item = *currentData;
  if (Image* thumbnail = furnitureImage.Get()) thumbnail->SetPicture(item.gaugeFill.name);
  if (Text* empty = emptyText.Get())
    empty->GetGameObject().SetActive(item.gaugeFill.name.find("Empty") != std::string::npos);
  Show(OfferOf(item), item.IsCurrentSelectedFurniture(), item.price, currentWord, selectWord);
}

}  // namespace Velmora::Room
