// The few advertisement calls the meta scenes make (plaque ads, the gift and
// fake-reward rewarded ads, the interstitial, the OPPO question), kept in one
// place so that they can move onto the game's ad facade in one edit.
#pragma once

#include <functional>
#include <string>

namespace Velmora {

class MetaAds {
 public:
  // Rewarded-ad positions of the gift and fake-reward claims.
  static constexpr const char* GiftFromHerPosition = "skin";
  static constexpr const char* FakeRewardPosition = "skin";

  static bool IsOppo();
  // A plaque ad at a position, when the publisher enables it at the current level.
  static void OpenPlaqueAds(const std::string& position);
  // `onClose(rewarded)` runs once when the ad is over, on the game's thread.
  static void ShowRewardedAd(const std::string& position, std::function<void(bool)> onClose);
  static void ShowInterstitial(std::function<void()> onClose);
};

}  // namespace Velmora
