// Everything ad-related that is not a rewarded video: plaque ads at named
// moments of the flow, the square native ad at the bottom of some screens
// ("load_msg"), the cross-promotion slot ("mini_video"), the banner opened at
// start-up, the ad-ready statistics, the device-brand and build switches, the
// remote switch of the video icons, and the back key with the exit panel.
//
// One controller lives for the whole run (the services prefab made at
// start-up); a later copy removes itself. The operations are static so that
// screens can call them whether or not the controller exists; the few that
// need its rectangles do nothing without it.
//
// Footage mode (sucaiPackage, set by the exit panel's test tools) and a
// review build (IsPingCe) show no plaque ads, report every ad ready and grant
// every reward at once; footage mode also hides the square native ad and the
// cross-promotion slot.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "platform/PublisherSdk.h"

namespace Velmora {

class QuitScreen;

class OriginAdsRect final : public Engine::Behaviour {
 public:
  // The 16:9 height-to-width ratio.
  static constexpr float screenRate169 = 1.7777778F;
  // Below this fraction of the usable width the square ad is not asked for.
  static constexpr float MinPortraitRate = 0.2F;

  static inline bool sucaiPackage = false;
  static inline bool isLoadMsgOpened = false;
  static inline bool isPushItemOpen = false;
  // Whether reward buttons show their video icon (the remote "vlogo" switch).
  static inline bool IsAudioShowAds = true;

  // The UI rectangle of the 4:3 native ad.
  Engine::Ref<Engine::GameObject> realTrans;
  Engine::Ref<QuitScreen> quitScreen;
  // The UI rectangle of the cross-promotion slot.
  Engine::Ref<Engine::GameObject> pushItem;
  // The "vlogo" switch has answered.
  bool isGetCustomerSwitch = false;

  static OriginAdsRect* Instance();

  // --- build and device switches, asked of the SDK every time
  static bool isOppo();
  static bool isVivo();
  static bool IsTest();
  static bool IsPingCe();

  // Skipped in footage mode, in a review build, and where the SDK disables the position at the saved level.
  static void OpenPlaqueAds(const std::string& adsName);
  // The square native ad, `rate` of the usable width (callers pass "load_msg" and 0.7); once until HideAds.
  static void ShowAds_Portrait(const std::string& adsName, float rate);
  static void ShowAds4_3(const std::string& adName);
  static void HideAds(const std::string& adName);
  static void PushVisible(bool visible);
  static bool IsAdReady(const std::string& adName);
  // Statistics: "ad_video_ready" with "ad_pos".
  static void TjAdReadyPos(const std::string& place);

  // Where the square native ad goes on a screen of this size, in the SDK's
  // convention; `rate` is the wanted size after the tall-screen correction,
  // clamped to 0..1; no frame when that is below MinPortraitRate.
  struct PortraitPlacement {
    float rate = 0.0F;
    std::optional<Platform::NativeAdFrame> frame;
  };
  static PortraitPlacement PlacePortrait(int screenWidth, int screenHeight, float rate);

  void Awake() override;
  void Update() override;

  static void Describe(Engine::Fields<OriginAdsRect>& f);

 private:
  void RunStartupSteps();
  // Up to six reads of "vlogo", 1.5 s of real time apart.
  Engine::Task ReadVideoIconSwitch();
};

}  // namespace Velmora
