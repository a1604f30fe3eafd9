/*
 * Forwards the haptic and the rewarded video to the platform. The haptic is skipped on devices
 * without support, and an ad result other than Success reaches the callback as false.
 */
#include "game/minigames/pin/PinServices.h"

#include "platform/Platform.h"

namespace Velmora::Game::Pin::PinServices {

void ImpactMedium() {
  auto& bridge = Platform::Bridge();
  if (bridge.IsHapticSupported()) bridge.PlayHaptic(Platform::HapticKind::MediumImpact);
}

void ShowRewardedAd_BonusLevelReward(std::function<void(bool)> onClose) {
  Platform::Sdk().ShowAd("level_fail_mfzs", [onClose = std::move(onClose)](const Platform::AdCompletion& done) {
    if (onClose) onClose(done.result == Platform::AdResult::Success);
  });
}

}  // namespace Velmora::Game::Pin::PinServices
