/*
 * Drives the ads that are not rewarded videos through the publisher SDK. The controller that
 * claims the kept slot in Awake starts reading the icon switch in the background and runs the
 * start-up steps; each frame it also watches for the back key. The static operations share two
 * flags, isLoadMsgOpened and isPushItemOpen, which record what has been asked for, so that
 * ShowAds_Portrait and PushVisible drop a repeated request.
 */
#include "game/services/OriginAdsRect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/save/SaveData.h"
#include "game/services/AdsName.h"
#include "game/services/Instances.h"
#include "game/services/QuitScreen.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::OriginAdsRect, "OriginAdsRect")

namespace Velmora {

using Engine::Log;

namespace {

constexpr const char* kCrossPromoPosition = "mini_video";
constexpr const char* kBannerPosition = "banner";
constexpr const char* kVideoIconSwitch = "vlogo";
constexpr float kBannerDelaySeconds = 2.0F;
// Six reads have five waits of 1.5 s between them, so the reading gives up about 7.5 s after it
// began.
constexpr int kVideoIconSwitchReads = 6;
constexpr float kVideoIconSwitchInterval = 1.5F;
// A rate written as 0.7 is a float a hair below 0.7; a thousandth of a pixel
// of slack keeps that from costing the ad a whole pixel.
constexpr double kPixelSlack = 1e-3;

// Footage mode is tested first, which spares the call into the SDK.
bool NoAdsShown() { return OriginAdsRect::sucaiPackage || OriginAdsRect::IsPingCe(); }

}  // namespace

void OriginAdsRect::Describe(Engine::Fields<OriginAdsRect>& f) {
  f.Field("realTrans", &OriginAdsRect::realTrans)
      .Field("quitScreen", &OriginAdsRect::quitScreen)
      .Field("pushItem", &OriginAdsRect::pushItem);
}

OriginAdsRect* OriginAdsRect::Instance() { return KeptInstance<OriginAdsRect>::Get(); }

bool OriginAdsRect::isOppo() { return Platform::Sdk().CallActivityBool("ISOPPO"); }
bool OriginAdsRect::isVivo() { return Platform::Sdk().CallActivityBool("ISVIVO"); }
bool OriginAdsRect::IsTest() { return Platform::Sdk().CallActivityBool("ISTEST"); }
bool OriginAdsRect::IsPingCe() { return Platform::Sdk().CallActivityBool("IsPingCe"); }

void OriginAdsRect::OpenPlaqueAds(const std::string& adsName) {
  if (NoAdsShown()) return;
  if (!Platform::Sdk().IsAdEnabled(adsName, SaveData::Level())) return;
  Platform::Sdk().ShowAd(adsName, [](const Platform::AdCompletion&) {});
}

// Works in the SDK's pixels, from the screen size alone. At rate 0.7 a 1080x1920 screen gives a
// side of 716 at x 182, y 1184. On 1080x2400 the rate grows to about 1.14, is clamped to 1, and
// the side is 1040. A 1600x1600 screen is measured as 900 wide, which gives 590, still centred on
// the full 1600.
OriginAdsRect::PortraitPlacement OriginAdsRect::PlacePortrait(int screenWidth, int screenHeight, float rate) {
  PortraitPlacement placement;
  // Guards the division by the width below; the caller gets rate 0 and no frame.
  if (screenWidth <= 0 || screenHeight <= 0) return placement;
  const double ratio169 = screenRate169;
  const double height = screenHeight;
  double width = screenWidth;
  const double q = height / width;
  // A screen wider than 16:9 is measured as if it were 16:9.
  if (q < ratio169) width = std::round(height / ratio169);
  double wanted = rate;
  // A screen taller than 16:9 has room for a bigger ad.
  if (wanted < 1.0 && q > ratio169) wanted = q - ratio169 + wanted;
  const double clamped = std::clamp(wanted, 0.0, 1.0);
  // Stored before the minimum is tested, so that ShowAds_Portrait can log the rate that was
  // refused.
  placement.rate = static_cast<float>(clamped);
  if (placement.rate < MinPortraitRate) return placement;
  // For 0.7F on a width of 1080 the product is just under 756; without the slack, floor would give
  // 715 instead of 716.
  const int size = static_cast<int>(std::floor(clamped * width - 40.0 + kPixelSlack));
  placement.frame = Platform::NativeAdFrame{
      size, size, (screenWidth - size) / 2, screenHeight - size - 20, screenWidth, screenHeight};
  return placement;
}

void OriginAdsRect::ShowAds_Portrait(const std::string& /*adsName*/, float rate) {
  // Every caller shows "load_msg"; the flag keeps it to one until HideAds.
  if (isLoadMsgOpened || sucaiPackage) return;
  const PortraitPlacement placement = PlacePortrait(Engine::Screen::Width(), Engine::Screen::Height(), rate);
  if (!placement.frame) {
    Log::Debug("=========> AD OpenLoadMsg heightRate:{0}, will not show", placement.rate);
    return;
  }
  Platform::Sdk().ShowNativeAd(AdsName::load_msg, *placement.frame);
  isLoadMsgOpened = true;
}

void OriginAdsRect::ShowAds4_3(const std::string& /*adName*/) {
  OriginAdsRect* self = Instance();
  if (self == nullptr || !self->realTrans) {
    Log::Warning("the 4:3 native ad has no rectangle to show in");
    return;
  }
  Platform::Sdk().ShowNativeAdIn(AdsName::load_msg, self->realTrans, Platform::NativeAdTiming::Now);
  // The flag is shared with the portrait ad, which is therefore refused from here until HideAds.
  isLoadMsgOpened = true;
}

void OriginAdsRect::HideAds(const std::string& adName) {
  Platform::Sdk().HideAd(adName);
  isLoadMsgOpened = false;
}

void OriginAdsRect::PushVisible(bool visible) {
  if (visible == isPushItemOpen || sucaiPackage) return;
  if (!visible) {
    isPushItemOpen = false;
    Platform::Sdk().HideAd(kCrossPromoPosition);
    return;
  }
  OriginAdsRect* self = Instance();
  if (self == nullptr || !self->pushItem) {
    Log::Warning("the cross-promotion slot has no rectangle to show in");
    return;
  }
  // Set only after the rectangle has been found, so a call that failed for want of one can be
  // repeated.
  isPushItemOpen = true;
  Platform::Sdk().ShowNativeAdIn(kCrossPromoPosition, self->pushItem, Platform::NativeAdTiming::WhenReady);
}

bool OriginAdsRect::IsAdReady(const std::string& adName) { return NoAdsShown() || Platform::Sdk().IsAdReady(adName); }

void OriginAdsRect::TjAdReadyPos(const std::string& place) {
  Platform::Sdk().SendEvent("ad_video_ready", {{"ad_pos", place}});
}

void OriginAdsRect::Awake() {
  // A later copy must stop here: its object is being destroyed, and going on would send the
  // start-up events and open the banner again.
  if (!KeptInstance<OriginAdsRect>::Claim(*this)) return;
  // The icons count as shown until the switch answers otherwise.
  IsAudioShowAds = true;
  Engine::StartTask(ReadVideoIconSwitch(), this);
  RunStartupSteps();
}

void OriginAdsRect::RunStartupSteps() {
  auto& sdk = Platform::Sdk();
  sdk.SendEvent("app_loading_show");
  Engine::Tweens::DelayedCall(kBannerDelaySeconds, [] {
    Platform::Sdk().ShowAd(kBannerPosition);
  }).SetLink(GetGameObject());
  sdk.SendEvent("app_home_show");
  // Settled once for debug logging and AdsName::isTest alike; turning on sucaiPackage later, as
  // QuitScreen::RemoveAdsClick does, changes neither.
  const bool test = sucaiPackage || IsTest();
  Log::SetDebugEnabled(test);
  AdsName::isTest = test;
  sdk.EnableDisplayOption();
}

Engine::Task OriginAdsRect::ReadVideoIconSwitch() {
  for (int read = 0; read < kVideoIconSwitchReads; ++read) {
    // The wait runs in real time because the time scale may be 0, as it is while QuitScreen is
    // open.
    if (read > 0) co_await Engine::DelayUnscaled(kVideoIconSwitchInterval);
    const std::string answer = Platform::Sdk().GetCustomSwitch(kVideoIconSwitch);
    // An empty answer means no value yet, so it is asked again. Any other answer ends the reading,
    // and only "1" shows the icons. After six empty answers IsAudioShowAds keeps its value and
    // isGetCustomerSwitch stays false.
    if (answer.empty()) continue;
    IsAudioShowAds = answer == "1";
    isGetCustomerSwitch = true;
    co_return;
  }
}

void OriginAdsRect::Update() {
  if (Instance() != this || !Engine::Input::Current().GetKeyDown(Engine::KeyCode::Escape)) return;
  auto& sdk = Platform::Sdk();
  // The SDK's own exit dialog takes precedence; the game's panel opens only where there is none.
  if (sdk.HasExitDialog()) {
    sdk.ShowExitDialog();
    return;
  }
  if (QuitScreen* panel = quitScreen.Get()) panel->OpenPanel();
}

}  // namespace Velmora
