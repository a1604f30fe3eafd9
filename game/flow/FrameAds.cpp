/*
 * Forwards the level flow's ad requests to the platform SDK, except the interstitial, which goes
 * through a replaceable function that by default reports the close immediately. Callers continue
 * from their onClose callbacks, and an empty callback is tolerated.
 */
#include "game/flow/FrameAds.h"

#include "engine/core/Screen.h"
#include "platform/Platform.h"

namespace Velmora::FrameAds {

std::function<void(std::function<void()>)> interstitial = [](std::function<void()> onClose) {
  // This edition shows no interstitial of its own: the close comes at once.
  if (onClose) onClose();
};

void ShowInterstitial(std::function<void()> onClose) {
  // With the hook emptied, the caller must still be released, or a flow waiting for the close
  // would stall.
  if (interstitial) {
    interstitial(std::move(onClose));
  } else if (onClose) {
    onClose();
  }
}

void ShowRewardedAd(const std::string& position, std::function<void(bool)> onClose) {
  Platform::Sdk().ShowAd(position, [onClose = std::move(onClose)](const Platform::AdCompletion& done) {
    if (onClose) onClose(done.result == Platform::AdResult::Success);
  });
}

bool IsAdReady(const std::string& position) { return Platform::Sdk().IsAdReady(position); }

void TjAdReadyPos(const std::string& position) {
  Platform::Sdk().SendEvent("ad_video_ready", {{"position", position}});
}

void OpenPlaqueAds(const std::string& name) { Platform::Sdk().ShowAd(name); }

void ShowAds_Portrait(const std::string& name, float rate) {
  const int width = Engine::Screen::Width();
  const int height = Engine::Screen::Height();
  // The height follows the screen width: 1080 by 1920 with a rate of 0.5 gives 540, and 1380 as
  // the remainder passed on.
  const int adHeight = static_cast<int>(static_cast<float>(width) * rate);
  Platform::Sdk().ShowNativeAd(name, {width, adHeight, 0, height - adHeight, width, height});
}

void HideAds(const std::string& name) { Platform::Sdk().HideAd(name); }

bool isOppo() { return Platform::Sdk().CallActivityBool("ISOPPO"); }

bool IsAudioShowAds() { return true; }

}  // namespace Velmora::FrameAds
