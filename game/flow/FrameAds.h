// The few ad calls the level frame and the result screens make, in one place:
// the interstitial before a result, rewarded ads at named positions, plaque
// and native placements. They reach the publisher SDK directly until the ad
// facade is on main; then these bodies forward to it and nothing else changes.
#pragma once

#include <functional>
#include <string>

namespace Velmora::FrameAds {

// How the interstitial is offered: it calls onClose when the ad has gone
// (at once when there is none). Tests replace it to hold the close back.
extern std::function<void(std::function<void()> onClose)> interstitial;

void ShowInterstitial(std::function<void()> onClose);
// onClose(true) only when the reward was earned.
void ShowRewardedAd(const std::string& position, std::function<void(bool)> onClose);
bool IsAdReady(const std::string& position);
void TjAdReadyPos(const std::string& position);
void OpenPlaqueAds(const std::string& name);
void ShowAds_Portrait(const std::string& name, float rate);
void HideAds(const std::string& name);
bool isOppo();
// Whether the video mark is shown on buttons that need an ad.
bool IsAudioShowAds();

}  // namespace Velmora::FrameAds
