#include "game/meta/GiftScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/flow/GameManager.h"
#include "game/flow/GiftManager.h"
#include "game/flow/RelationUtil.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::GiftScene, "GiftScene")

namespace Velmora {

using namespace Velmora::Engine;

namespace {
constexpr const char* kPlaquePosition = "game_win";
// Where ShowRewardedAd_GiftFromHer plays its video.
constexpr const char* kClaimAdPosition = "skin";

void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void SetShown(const Ref<GameObject>& object, bool shown) { SetShown(object.Get(), shown); }
}  // namespace

bool GiftScene::IsClaimPending() { return AdManager::IsPlaying(kClaimAdPosition); }

void GiftScene::Start() { StartTask(Run(), this); }

void GiftScene::Update() {
  // The decline looks as unusable as it is while the claim's video runs.
  if (Button* noThanks = noThanksText.Get()) noThanks->SetInteractable(!IsClaimPending());
}

Task GiftScene::Run() {
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);

  if (Button* claim = claimButton.Get()) claim->OnClickAsObservable().Subscribe([this] { OnClaimDown(); }).AddTo(*this);

  SetShown(giftClaimObject, true);
  Game::GirlController* her = giftHerObject.Get();
  if (her != nullptr) SetShown(&her->GetGameObject(), true);
  SetShown(receiveGiftObject, false);
  SetShown(receivedSkinObject, false);
  // Until the decline routine allows it, there is no way to decline.
  if (Button* noThanks = noThanksText.Get()) noThanks->GetGameObject().SetActive(false);

  StartTask(DeclineRoutine(), this);

  if (const SkinData* gift = GiftManager::GiftSkinData())
    if (Image* picture = giftSkinImage.Get()) picture->SetPicture(gift->gaugeFill.name);

  co_await Delay(0.5F);
  if (auto* girl = giftHerObject.Get()) girl->PlayAnimation("GiftPose", 1.0F);
  co_await Delay(1.2F);
  if (Animator* balloon = giftBalloonAnimator.Get()) balloon->SetTrigger("GiftTrigger");
}

Task GiftScene::DeclineRoutine() {
  co_await Delay(static_cast<float>(RemoteConfigManager::nothanks_interval_master()));
  Button* noThanks = noThanksText.Get();
  if (noThanks == nullptr) co_return;
  noThanks->GetGameObject().SetActive(true);
  noThanks->OnClickAsObservable().Subscribe([this] { OnNoThanksDown(); }).AddTo(*this);
}

void GiftScene::OnClaimDown() {
  if (m_page != Page::Claim) return;
  Ref<GiftScene> self(this);
  // A reward that comes after the scene is gone finds no scene and changes nothing.
  AdManager::ShowRewardedAd_GiftFromHer([self](bool rewarded) {
    if (GiftScene* scene = self.Get()) scene->ReceiveGift(rewarded);
  });
}

void GiftScene::ReceiveGift(bool rewarded) {
  // An unwatched video leaves the claim page as it was; a late one after a decline is ignored.
  if (!rewarded || m_page != Page::Claim) return;
  m_page = Page::Received;

  // Which side the gift dresses is known only before it is granted (the gauge moves on then).
  const SkinData* gift = GiftManager::GiftSkinData();
  const bool girlGift = gift != nullptr && gift->IsGirl();
  const bool boyGift = gift != nullptr && gift->IsBoy();

  SetShown(giftClaimObject, false);
  if (auto* her = giftHerObject.Get()) SetShown(&her->GetGameObject(), false);
  SetShown(receiveGiftObject, true);
  SetShown(giftFemaleObject, girlGift);
  SetShown(giftMaleObject, boyGift);

  GiftManager::ReceiveGift();

  if (Button* tap = tapToNextText.Get())
    tap->OnClickAsObservable().Subscribe([this] { ShowInterstitial(); }).AddTo(*this);
  StartTask(ShowReceivedSkin(), this);
}

Task GiftScene::ShowReceivedSkin() {
  co_await NextFrame();
  SetShown(receivedSkinObject, true);
  if (confettiPrefab) Instantiate(confettiPrefab, &GetTransform());
}

void GiftScene::OnNoThanksDown() {
  // While the claim's video runs its answer is still to come: declining now could grant and decline at once.
  if (m_page != Page::Claim || IsClaimPending()) return;
  if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);
  GiftManager::ResetGift();
  ShowInterstitial();
}

void GiftScene::ShowInterstitial() {
  if (m_page == Page::Leaving) return;
  m_page = Page::Leaving;
  if (RemoteConfigManager::interstitial_before_result() == 1) {
    GoNextScene();
    return;
  }
  Ref<GiftScene> self(this);
  AdManager::ShowInterstitial([self] {
    if (GiftScene* scene = self.Get()) scene->GoNextScene();
  });
}

void GiftScene::GoNextScene() {
  if (RelationUtil::IsRelationSceneEnable())
    GameManager::StartRelation();
  else if (FakeRewardUtil::IsFakeRewardSceneEnable())
    GameManager::StartFakeReward();
  else
    GameManager::StartLevel();
}

}  // namespace Velmora
