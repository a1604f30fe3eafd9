/*
 * Connects the panel's two buttons to the scene's callbacks; both subscriptions are tied to the
 * scene, but an ad's answer may come after it has gone, so that callback tests its own reference.
 */
#include "game/level/BonusOffer.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/services/AdManager.h"

namespace Velmora::Game {

using namespace Velmora::Engine;

void ListenToBonusOffer(Component& scene, Button* watch, GameObject* noThanks, std::function<void(bool)> closed,
                        std::function<void()> declined) {
  if (watch != nullptr) {
    watch->OnClickAsObservable()
        .Subscribe([self = Ref<Component>(&scene), closed = std::move(closed)] {
          // Copying closed into each ad's callback leaves the original for the next click.
          AdManager::ShowRewardedAd_BonusLevelReward([self, closed](bool rewarded) {
            if (self) closed(rewarded);
          });
        })
        .AddTo(scene);
  }
  if (noThanks != nullptr) {
    OnPointerClickAsObservable(*noThanks)
        .First()
        .Subscribe([declined = std::move(declined)] { declined(); })
        .AddTo(scene);
  }
}

}  // namespace Velmora::Game
