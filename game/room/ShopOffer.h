// How the shops offer one item: owned already, not sold here (a present, or
// a skin of the shopping date), for a rewarded video, or for coins. An item
// that is both a present and a video reward is not sold here: presents come
// only through the gift rules, so the video must not hand them out early.
#pragma once

namespace Velmora::Room {

enum class ShopOffer { Owned, NotSold, ForVideo, ForCoins };

constexpr ShopOffer OfferOf(bool unlocked, bool notSold, bool reward) {
  if (unlocked) return ShopOffer::Owned;
  if (notSold) return ShopOffer::NotSold;
  if (reward) return ShopOffer::ForVideo;
  return ShopOffer::ForCoins;
}

}  // namespace Velmora::Room
