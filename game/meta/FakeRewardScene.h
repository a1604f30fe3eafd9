// The reward screen between some levels: a spinning item titled as unlocked,
// a claim through a rewarded ad that pays 100 coins, and, after the remote
// delay, a decline text. Both ways lead to the current level. The item comes
// from the fake-reward row of the coming level's scene and the relation's parity.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora {

class FakeRewardScene final : public Engine::Behaviour {
 public:
  static constexpr int RewardCoins = 100;
  static constexpr float SpinSeconds = 30.0F;

  Engine::Ref<Engine::Text> titleLabel;
  Engine::Ref<Engine::Button> claimButton;
  Engine::Ref<Engine::Button> noThanksText;
  Engine::Ref<Engine::GameObject> giftClaimObject;
  Engine::Ref<Engine::GameObject> receiveGiftObject;
  Engine::Ref<Engine::Transform> receivedRewardObject;

  void Start() override;
  void OnDestroy() override;

  // The rewarded ad's close callback: pays and leaves once.
  void ReceiveGift(bool rewarded);
  void OnNoThanksDown();

  static void Describe(Engine::Fields<FakeRewardScene>& f) {
    f.Field("titleLabel", &FakeRewardScene::titleLabel)
        .Field("claimButton", &FakeRewardScene::claimButton)
        .Field("noThanksText", &FakeRewardScene::noThanksText)
        .Field("giftClaimObject", &FakeRewardScene::giftClaimObject)
        .Field("receiveGiftObject", &FakeRewardScene::receiveGiftObject)
        .Field("receivedRewardObject", &FakeRewardScene::receivedRewardObject);
  }

 private:
  Engine::Task Run();
  Engine::Task DeclineRoutine();
  // Builds the row's item and its title; false when no row fits.
  bool InitFakeReward();
  void Leave();

  bool m_left = false;
  Engine::Tween m_spin;
};

}  // namespace Velmora
