#include "game/meta/MetaAds.h"

#include <memory>

#include "game/flow/SaveData.h"
#include "platform/Platform.h"

namespace Velmora {

bool MetaAds::IsOppo() { return Platform::Sdk().CallActivityBool("ISOPPO"); }

void MetaAds::OpenPlaqueAds(const std::string& position) {
  if (!Platform::Sdk().IsAdEnabled(position, SaveData::Level())) return;
  Platform::Sdk().ShowAd(position, [](const Platform::AdCompletion&) {});
}

void MetaAds::ShowRewardedAd(const std::string& position, std::function<void(bool)> onClose) {
  // An SDK that reports twice must not pay twice.
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(onClose));
  Platform::Sdk().ShowAd(position, [pending](const Platform::AdCompletion& completion) {
    if (!*pending) return;
    auto callback = std::move(*pending);
    *pending = nullptr;
    callback(completion.result == Platform::AdResult::Success);
  });
}

// The game's interstitial stands closed at once, as the ad facade does.
void MetaAds::ShowInterstitial(std::function<void()> onClose) {
  if (onClose) onClose();
}

}  // namespace Velmora
