/*
 * Fills a skin cell from its SkinData and redraws it whenever the equipped skins or the coin count
 * change. A tap goes the other way: it publishes the stored skin and leaves the decision to the
 * subscriber.
 */
#include "game/room/SkinImageUI.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::SkinImageUI, "SkinImageUI")
VELMORA_USES_TEXT_KEY("SKIN_CURRENT")
VELMORA_USES_TEXT_KEY("SKIN_SELECT")

namespace Velmora::Room {

using namespace Velmora::Engine;

// Owned wins over the rest, so an unlocked gift can be worn; a locked gift is not sold even with
// `reward` set.
ShopOffer SkinImageUI::OfferOf(const SkinData& skin) {
  return Room::OfferOf(skin.IsUnlocked(), skin.shopping || skin.IsGift(), skin.reward);
}

void SkinImageUI::Awake() {
  if (Button* button = uiButton.Get()) {
    button->OnClickAsObservable()
        .Subscribe([this](const Unit&) {
          // A tap before the first fill has no skin to publish and is dropped.
          if (currentData) m_onSkinSelected.OnNext(*currentData);
        })
        .AddTo(*this);
  }
}

void SkinImageUI::SetSkinImageUI(const SkinData& skin) {
  // Returning here keeps a second call from adding another set of watchers; its argument is
  // ignored.
  if (currentData) {
    Refresh();
    return;
  }
  currentData = skin;
  Refresh();
  // Skip(1): each watcher's first value is what was just shown.
  ObserveEveryValueChanged(*this, [] { return SaveData::BoySkin(); })
      .Skip(1)
      .Subscribe([this](const std::string&) { Refresh(); })
      .AddTo(*this);
  ObserveEveryValueChanged(*this, [] { return SaveData::GirlSkin(); })
      .Skip(1)
      .Subscribe([this](const std::string&) { Refresh(); })
      .AddTo(*this);
  // Coins are watched because the price colour depends on them.
  ObserveEveryValueChanged(*this, [] { return SaveData::Coin(); })
      .Skip(1)
      .Subscribe([this](int) { Refresh(); })
      .AddTo(*this);
}

void SkinImageUI::Refresh() {
  if (!currentData) return;
  const SkinData& skin = *currentData;
  if (Image* portrait = skinImage.Get()) portrait->SetPicture(skin.gaugeFill.name);
  const auto texts = LocalizeTextMaster::Instance();
  Show(OfferOf(skin), skin.IsCurrentSkin(), skin.price, texts->Get("SKIN_CURRENT"), texts->Get("SKIN_SELECT"));
}

}  // namespace Velmora::Room
