/*
 * Turns one offer into the visible state of a shop cell, setting nearly every layer on each call
 * so that a reused cell keeps nothing from its previous offer.
 */
#include "game/room/ShopCell.h"

#include "game/save/SaveData.h"

namespace Velmora::Room {

using namespace Velmora::Engine;

namespace {

template <class T>
void SetShown(const Ref<T>& ref, bool shown) {
  if (T* target = ref.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

void ShopCell::Show(ShopOffer offer, bool selected, int price, const std::string& currentWord,
                    const std::string& selectWord) {
  const bool owned = offer == ShopOffer::Owned;
  // The two markers exclude each other: an owned item shows exactly one, an unowned item neither.
  SetShown(selectedImage, owned && selected);
  SetShown(selectableImage, owned && !selected);
  SetShown(buyingImage, offer == ShopOffer::ForCoins);
  SetShown(stateText, owned);
  if (Text* label = stateText.Get(); label != nullptr && owned) label->SetText(selected ? currentWord : selectWord);

  SetShown(imageGrad, offer == ShopOffer::ForVideo);
  SetShown(imageGray, offer == ShopOffer::NotSold);
  SetShown(imageWhite, owned || offer == ShopOffer::ForCoins);

  // A video offer keeps the price tag as the template has it.
  if (offer == ShopOffer::ForVideo) return;
  const bool tag = offer == ShopOffer::ForCoins;
  SetShown(billImage, tag);
  SetShown(priceText, tag);
  if (!tag) return;
  // Strictly less, the same test the shop's purchase uses: at price 500, 499 coins give the red
  // price and 500 the normal one.
  const bool shortOfCoins = SaveData::Coin() < price;
  if (Text* label = priceText.Get()) {
    label->SetText(std::to_string(price));
    label->color = shortOfCoins ? ShortPriceColor : PriceColor;
  }
  if (Image* bill = billImage.Get()) bill->color = shortOfCoins ? ShortBillColor : BillColor;
}

}  // namespace Velmora::Room
