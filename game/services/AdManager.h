// The one way the game plays a rewarded video or asks for an interstitial.
// Each reward offer has its named variant, which knows the SDK position that
// plays it; the shop offers check first that a video is ready and say
// "条件未达成" when none is.
//
// The callback contract: onClose(true) once when the video was watched to the
// end, and no call at all when it was not ready, failed or was closed early.
// The one exception is ShowRewardedAd_GameClearReward, which also calls
// onClose(false) once for a video without reward, because the mini-games
// freeze their action while the skip's video is asked for and resume only on
// false. In a review build and in footage mode no video plays and every
// variant rewards at once.
//
// The viewer's "play again" on a watched video adds 200 coins, saved at once.
// While a position's video is playing, a second request for it is ignored
// (no second video, no second reward); the position is free again when the
// video ends, or when the SDK drops the request without answering. What is
// playing belongs to the world that asked (AdPlayback): an answer or a drop
// that comes after that world is gone is ignored, and a world that is closing
// asks for no video.
#pragma once

#include <functional>
#include <string>

namespace Velmora {

class AdManager {
 public:
  using OnClose = std::function<void(bool rewarded)>;

  static constexpr int PlayAgainCoins = 200;
  // The toast of a shop offer whose video is not ready.
  static constexpr const char* NotReadyTip = "条件未达成";
  static constexpr float NotReadyTipRiseSeconds = 0.4F;
  // The positions of the shops' videos (both skin pages share one).
  static constexpr const char* FurnitureShopPosition = "gift_mfzs";
  static constexpr const char* SkinScreenPosition = "box_mfzs";

  // True while the cross-promotion slot has been asked to show.
  static inline bool IsCrossPromoActive = false;

  // Start-up hook; nothing to set up in this edition.
  static void Initialize();

  // Shows no ad (this edition's interstitials are the plaque ads of OriginAdsRect): calls onClose at once.
  static void ShowInterstitial(const std::function<void()>& onClose);
  static void ShowRewardedAd(const std::string& placement, OnClose onClose);

  static void ShowRewardedAd_AdditionalReward(OnClose onClose);  // "double_mfzs"
  static void ShowRewardedAd_GameClearReward(OnClose onClose);   // "pass_mfzs", also reports false
  static void ShowRewardedAd_BonusLevelReward(OnClose onClose);  // "level_fail_mfzs"
  static void ShowRewardedAd_RelationReward(OnClose onClose);    // "level_win_mfzs"
  static void ShowRewardedAd_GiftFromHer(OnClose onClose);       // "skin"
  static void ShowRewardedAd_FakeReward(OnClose onClose);        // "skin"
  static void ShowRewardedAd_PickFlower(OnClose onClose);        // "skin"
  static void ShowRewardedAd_Shopping(OnClose onClose);          // "skin_mfzs"
  // Ready-gated: the toast and nothing else when no video is ready.
  static void ShowRewardedAd_FurnitureInShop(OnClose onClose);         // "gift_mfzs"
  static void ShowRewardedAd_MaleSkinInSkinScreen(OnClose onClose);    // "box_mfzs"
  static void ShowRewardedAd_FemaleSkinInSkinScreen(OnClose onClose);  // "box_mfzs"

  // The banner is opened by OriginAdsRect at start-up; these do nothing.
  static void ShowBanner() {}
  static void HideBanner() {}
  static void ShowCrossPromo();
  static void HideCrossPromo();
  // Saved ads switch off (the cache; written at the next save), and the cross-promotion slot hidden.
  static void DisableAds();

  // Whether a request for `placement` is waiting for its video to end.
  static bool IsPlaying(const std::string& placement);
};

}  // namespace Velmora
