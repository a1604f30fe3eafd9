// The outside services the pin puzzle calls (a haptic tick when a pin is
// pulled, the rewarded video of the bonus offer), in one place so that the
// puzzle reaches them through the game's service wrappers once those exist;
// for now they go straight to the platform.
#pragma once

#include <functional>

namespace Velmora::Game::Pin::PinServices {

// Medium impact haptic feedback.
void ImpactMedium();
// The rewarded video of the bonus offer (ad position "level_fail_mfzs");
// `onClose` hears true when the video was watched to its end, false otherwise.
void ShowRewardedAd_BonusLevelReward(std::function<void(bool)> onClose);

}  // namespace Velmora::Game::Pin::PinServices
