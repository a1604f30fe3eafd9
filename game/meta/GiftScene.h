// The present from her, when the gift gauge is full: she holds out a box and
// her balloon shows the outfit inside. Claiming it through a rewarded video
// unlocks and puts it on; declining (once the remote delay allows) lets it go
// and the gauge points at the next locked gift. Either way the game goes on
// to the relation scene, the fake reward or the level, whichever is due.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/characters/GirlController.h"

namespace Velmora {

class GiftScene final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> giftSkinImage;
  Engine::Ref<Engine::Button> claimButton;
  Engine::Ref<Engine::Button> noThanksText;
  Engine::Ref<Engine::GameObject> giftClaimObject;
  Engine::Ref<Engine::GameObject> receiveGiftObject;
  Engine::Ref<Engine::Button> tapToNextText;
  Engine::Ref<Game::GirlController> giftHerObject;
  Engine::Ref<Engine::GameObject> giftFemaleObject;
  Engine::Ref<Engine::GameObject> giftMaleObject;
  Engine::Ref<Engine::GameObject> receivedSkinObject;
  Engine::Ref<Engine::Animator> giftBalloonAnimator;
  Engine::PrefabRef confettiPrefab;

  void Start() override;
  void Update() override;

  // The claim's rewarded video closed: a watched one hands the gift over.
  void ReceiveGift(bool rewarded);
  void OnNoThanksDown();
  // Leaves through the interstitial step, once.
  void ShowInterstitial();
  void GoNextScene();

  // Whether the claim's video is still running (the decline waits for it).
  static bool IsClaimPending();

  static void Describe(Engine::Fields<GiftScene>& f) {
    f.Field("giftSkinImage", &GiftScene::giftSkinImage)
        .Field("claimButton", &GiftScene::claimButton)
        .Field("noThanksText", &GiftScene::noThanksText)
        .Field("giftClaimObject", &GiftScene::giftClaimObject)
        .Field("receiveGiftObject", &GiftScene::receiveGiftObject)
        .Field("tapToNextText", &GiftScene::tapToNextText)
        .Field("giftHerObject", &GiftScene::giftHerObject)
        .Field("giftFemaleObject", &GiftScene::giftFemaleObject)
        .Field("giftMaleObject", &GiftScene::giftMaleObject)
        .Field("receivedSkinObject", &GiftScene::receivedSkinObject)
        .Field("giftBalloonAnimator", &GiftScene::giftBalloonAnimator)
        .Field("confettiPrefab", &GiftScene::confettiPrefab);
  }

 private:
  enum class Page { Claim, Received, Leaving };

  Engine::Task Run();
  Engine::Task DeclineRoutine();
  Engine::Task ShowReceivedSkin();
  void OnClaimDown();

  Page m_page = Page::Claim;
};

}  // namespace Velmora
