// What the skin and furniture cells share: the backing layers (ad marker,
// grey "not sold here", white normal), the state label, the price tag and the
// three markers (selected, selectable, for sale). Show() sets them for one
// offer; the cells decide the offer, the words and the picture.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/room/ShopOffer.h"

namespace Velmora::Room {

class ShopCell : public Engine::Behaviour {
 public:
  // The price of an item the player cannot pay yet, and of one they can.
  static constexpr Engine::Color ShortPriceColor{1.0F, 0.23F, 0.19F, 1.0F};
  static constexpr Engine::Color PriceColor{1.0F, 1.0F, 1.0F, 1.0F};
  // The coin on the tag dims with the red price, so the colour is not the only cue.
  static constexpr Engine::Color ShortBillColor{0.62F, 0.62F, 0.62F, 1.0F};
  static constexpr Engine::Color BillColor{1.0F, 1.0F, 1.0F, 1.0F};

  Engine::Ref<Engine::Image> imageGrad;   // the rewarded-video layer
  Engine::Ref<Engine::Image> imageGray;   // not sold here
  Engine::Ref<Engine::Image> imageWhite;  // the normal backing
  Engine::Ref<Engine::Text> stateText;
  Engine::Ref<Engine::Image> billImage;
  Engine::Ref<Engine::Text> priceText;
  Engine::Ref<Engine::Image> selectedImage;
  Engine::Ref<Engine::Image> selectableImage;
  Engine::Ref<Engine::Image> buyingImage;
  Engine::Ref<Engine::Button> uiButton;

  // Sets the layers for an offer. `selected` and the words matter only for an owned item.
  void Show(ShopOffer offer, bool selected, int price, const std::string& currentWord, const std::string& selectWord);

  static void Describe(Engine::Fields<ShopCell>& f) {
    f.Field("imageGrad", &ShopCell::imageGrad)
        .Field("imageGray", &ShopCell::imageGray)
        .Field("imageWhite", &ShopCell::imageWhite)
        .Field("stateText", &ShopCell::stateText)
        .Field("billImage", &ShopCell::billImage)
        .Field("priceText", &ShopCell::priceText)
        .Field("selectedImage", &ShopCell::selectedImage)
        .Field("selectableImage", &ShopCell::selectableImage)
        .Field("buyingImage", &ShopCell::buyingImage)
        .Field("uiButton", &ShopCell::uiButton);
  }

 protected:
  ShopCell() = default;
};

}  // namespace Velmora::Room
