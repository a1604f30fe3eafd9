/*
 * Offers a gift: the player either watches a rewarded ad for coins or declines, and both ways lead
 * to GameManager::StartLevel. Run sets the screen up, fills in the gift and starts the spin, then
 * hands over to DeclineRoutine, which brings up the decline button after a delay. ReceiveGift and
 * OnNoThanksDown share m_left, so whichever comes first leaves the scene and the other does
 * nothing.
 */
#include "game/meta/FakeRewardScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::FakeRewardScene, "FakeRewardScene")
VELMORA_USES_TEXT_KEY("UNLOCKED")

namespace Velmora {

using namespace Velmora::Engine;

namespace {
constexpr const char* kPlaquePosition = "game_fail";

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void FakeRewardScene::Start() { StartTask(Run(), this); }

void FakeRewardScene::OnDestroy() { m_spin.Kill(); }

Task FakeRewardScene::Run() {
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);

  if (Button* claim = claimButton.Get()) {
    // The ad may close after the scene is gone, so its callback goes through a Ref that is tested
    // before use.
    Ref<FakeRewardScene> self(this);
    claim->OnClickAsObservable()
        .Subscribe([this, self] {
          // The ad facade ignores a second tap while the video runs, so one claim cannot pay twice.
          if (m_left) return;
          AdManager::ShowRewardedAd_FakeReward([self](bool rewarded) {
            if (FakeRewardScene* scene = self.Get()) scene->ReceiveGift(rewarded);
          });
        })
        .AddTo(*this);
  }

  SetShown(giftClaimObject, true);
  SetShown(receiveGiftObject, false);
  if (Button* noThanks = noThanksText.Get()) noThanks->GetGameObject().SetActive(false);

  InitFakeReward();

  if (Transform* turntable = receivedRewardObject.Get()) {
    // Each loop adds a full turn about the Y axis at even speed, and -1 repeats it without end, so
    // it runs until OnDestroy kills it or the linked object goes.
    m_spin = Tweens::LocalRotateBy(*turntable, {0.0F, 360.0F, 0.0F}, SpinSeconds)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Incremental)
                 .SetLink(turntable->GetGameObject());
  }

  StartTask(DeclineRoutine(), this);
  co_return;
}

// A missing level, master or row returns false and leaves the title and the turntable as they
// were; Run does not look at the result, so the claim and the decline are offered all the same.
bool FakeRewardScene::InitFakeReward() {
  const std::optional<LevelData> level = GameManager::GetCurrentLevelData();
  if (!level) return false;
  const auto master = FakeRewardMasterPack::Get();
  const FakeRewardData* row = master ? master->Get(level->scene, SaveData::Relation()) : nullptr;
  if (row == nullptr) return false;

  if (Text* title = titleLabel.Get()) {
    const auto texts = LocalizeTextMaster::Instance();
    title->SetText(LocalizeTextMaster::Format(texts->Get("UNLOCKED"), texts->Get(row->localizeKey)));
  }
  if (Transform* turntable = receivedRewardObject.Get()) {
    if (Instantiate(row->prefab, turntable) == nullptr)
      Log::Warning("FakeRewardScene: the item '{}' of scene '{}' could not be built", row->prefab.name, row->scene);
  }
  return true;
}

Task FakeRewardScene::DeclineRoutine() {
  co_await Delay(static_cast<float>(RemoteConfigManager::nothanks_interval_master()));
  Button* noThanks = noThanksText.Get();
  if (noThanks == nullptr) co_return;
  noThanks->GetGameObject().SetActive(true);
  noThanks->OnClickAsObservable().Subscribe([this] { OnNoThanksDown(); }).AddTo(*this);
}

void FakeRewardScene::ReceiveGift(bool rewarded) {
  // An ad closed without a reward changes nothing, so the claim button stays for another try.
  if (!rewarded || m_left) return;
  // The claim is gone once paid, and the coins are on disk before the level loads.
  if (Button* claim = claimButton.Get()) claim->GetGameObject().SetActive(false);
  SaveData::AddCoin(RewardCoins);
  SaveData::Apply();
  Leave();
}

void FakeRewardScene::OnNoThanksDown() {
  if (m_left) return;
  // Where isOppo() holds, Run has already opened the plaque at the start.
  if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(kPlaquePosition);
  Leave();
}

void FakeRewardScene::Leave() {
  // Set before StartLevel, so a tap or an ad outcome that comes while the level loads cannot start
  // it twice.
  m_left = true;
  GameManager::StartLevel();
}

}  // namespace Velmora
