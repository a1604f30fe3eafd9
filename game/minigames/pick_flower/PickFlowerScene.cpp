/*
 * Plays a flower stage in two phases. First, the planted event of a flower, or a skip, reaches
 * Decide, which freezes the row and lets one result routine run. Then the base class reports the
 * result to OnResultFinish, which either ends the level at once or holds the end back behind the
 * decoration offer. Finish is the single exit to the game flow, and the flags m_decided,
 * m_offerShown, m_claimed and m_finished make each of these steps happen once.
 */
#include "game/minigames/pick_flower/PickFlowerScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/common/TagName.h"
#include "game/save/FurnitureEnum.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::PickFlower::PickFlowerScene, "PickFlowerScene")

namespace Velmora::Game::PickFlower {

using namespace Velmora::Engine;

void PickFlowerScene::Awake() {
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { OnGameSkip(); })
      .AddTo(*this);
  // The qualified call is needed: the override returns this scene's own onGameFinish, so an
  // unqualified call would make the scene listen to itself and miss the base class's result.
  GameSceneBase::OnGameFinishAsObservable().Subscribe([this](bool cleared) { OnResultFinish(cleared); }).AddTo(*this);
  if (Button* claim = flowerClaimButton.Get())
    claim->OnClickAsObservable().Subscribe([this] { OnFlowerClaimButtonClick(); }).AddTo(*this);
  std::vector<Observable<PointerEventData>> done;
  if (GameObject* label = noThanksLabel.Get()) done.push_back(OnPointerClickAsObservable(*label));
  if (GameObject* claimed = flowerClaimedUI.Get()) done.push_back(OnPointerClickAsObservable(*claimed));
  if (!done.empty())
    Merge(done)
        .Subscribe([this](const PointerEventData&) {
          // Keeps a click after the end from opening another ad. Finish(true) fits both objects,
          // as they belong to the offer, which follows only a clear.
          if (m_finished) return;
          if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("game_fail");
          Finish(true);
        })
        .AddTo(*this);
}

Observable<bool> PickFlowerScene::OnGameFinishAsObservable() { return onGameFinish.AsObservable(); }

void PickFlowerScene::Init(int stage) {
  // Where isOppo() holds, the ad opens at the start and the click handler in Awake leaves it out;
  // elsewhere it is the other way round.
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("game_fail");
  m_firstPlay = IsFirstPlayOf(stage);
  SetupFlowers(stage);
  // The handle is kept so that Decide can stop the routine at any of its waits.
  gameStartRoutine = StartTask(GameStartRoutine(m_firstPlay), this);
}

bool PickFlowerScene::IsFirstPlayOf(int stage) { return stage == 1 && SaveData::StartLevel() < SaveData::Level(); }

void PickFlowerScene::SetupFlowers(int stage) {
  auto master = stageMaster.Get();
  const StageData* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    Log::Error("the flower stage table '{}' has no stage {}", stageMaster.name, stage);
    // The scene then has no flowers, but Init still starts the routine, and a skip can still clear
    // the stage.
    return;
  }
  const int n = static_cast<int>(row->flowers.size());
  Transform* root = flowerRoot.Get();
  GameObject* potObject = pot.Get();
  for (int i = 0; i < n; ++i) {
    GameObject* built = Instantiate(row->flowers[static_cast<size_t>(i)], root);
    // Positions come from i and n, so a flower that could not be built leaves a gap and the others
    // keep their places.
    if (built == nullptr) continue;
    Transform& t = built->GetTransform();
    Vector3 p = t.LocalPosition();
    // Three flowers are 2 / 4 = 0.5 apart and stand at -0.5, 0 and 0.5; a single one stands at 0.
    p.x = FlowerX(i, n);
    t.SetLocalPosition(p);
    FlowerController* flower = built->GetComponent<FlowerController>();
    if (flower == nullptr) {
      Log::Error("the flower '{}' of stage {} has no FlowerController", row->flowers[static_cast<size_t>(i)].name,
                 stage);
      continue;
    }
    m_flowers.emplace_back(flower);
    if (potObject != nullptr) flower->SetPot(potObject->GetTransform());
    const bool correct = built->CompareTag(TagName::CorrectFlower);
    // Should several flowers carry the tag, the last one is kept for the skip, though planting any
    // of them clears the stage.
    if (correct) correctFlower = flower;
    const std::string name = built->Name();
    // `correct` and `name` are captured by value because the handler runs long after this loop
    // pass has ended.
    flower->OnPlantedAsObservable()
        .Subscribe([this, correct, name] {
          if (!Decide()) return;
          m_planted = name;
          if (correct)
            StartTask(GameClearRoutine(), this);
          else
            StartTask(GameOverRoutine(), this);
        })
        .AddTo(*this);
  }
}

bool PickFlowerScene::Decide() {
  if (m_decided) return false;
  m_decided = true;
  // Left running, the routine could still switch the camera back to the flowers or show the drag
  // hint over the result.
  gameStartRoutine.Stop();
  for (const auto& flower : m_flowers)
    if (FlowerController* f = flower.Get()) f->interactable = false;
  return true;
}

Task PickFlowerScene::GameStartRoutine(bool isFirstPlay) {
  co_await Delay(StartWait);
  if (GameObject* tap = tapToStartUI.Get()) {
    tap->SetActive(true);
    auto tapped = OnPointerClickAsObservable(*tap);
    // Waits for the tap without a time limit; a scene with no tapToStartUI goes straight on to the
    // flowers.
    co_await First(tapped);
    tap->SetActive(false);
  }
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(FlowerCamera);
  co_await Delay(PotWait);
  if (GameObject* p = pot.Get()) p->SetActive(true);
  if (GameObject* hint = tutorialUI.Get(); hint != nullptr && isFirstPlay) hint->SetActive(true);
}

void PickFlowerScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  if (GameObject* o = tapToStartUI.Get()) o->SetActive(false);
  if (GameObject* o = balloonUI.Get()) o->SetActive(false);
  if (GameObject* o = tutorialUI.Get()) o->SetActive(false);
}

void PickFlowerScene::OnGameSkip() {
  if (m_decided || HasEnded()) return;
  HideInGameUI();
  // A skip may come before the start routine has shown the pot, and the flower is about to become
  // its child.
  if (GameObject* p = pot.Get()) p->SetActive(true);
  FlowerController* flower = correctFlower.Get();
  if (flower != nullptr) {
    // Planting it clears the stage through its planted event.
    flower->Arrange();
    // The planted handler runs inside Arrange, so m_decided is already set here if it worked.
    // Arrange does nothing when the flower has no pot, and then the code below clears the stage.
    if (m_decided) return;
  }
  // A row without a right flower still clears when skipped.
  if (!Decide()) return;
  StartTask(GameClearRoutine(), this);
}

// Started only after Decide has returned true, so it never runs alongside GameOverRoutine.
Task PickFlowerScene::GameClearRoutine() {
  HideInGameUI();
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(ResultCamera);
  co_await Delay(ClearCameraWait);
  ShowGameClearUI(ClearWait);
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
  }
}

Task PickFlowerScene::GameOverRoutine() {
  HideInGameUI();
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(ResultCamera);
  co_await Delay(GameOverWait);
  ShowGameOverUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
  }
}

void PickFlowerScene::OnResultFinish(bool cleared) {
  Log::Info("OnResultFinish === {}", cleared);
  // A loss, or a decoration already owned, ends the level right away. Otherwise Finish waits for a
  // click on noThanksLabel or flowerClaimedUI.
  if (!cleared || SaveData::IsUnlockedFurniture(FurnitureEnum::Interior, RewardInterior)) {
    Finish(cleared);
    return;
  }
  if (m_offerShown) return;
  m_offerShown = true;
  if (GirlController* girl = girlCtrl.Get()) {
    if (girl->GetFaceController() != nullptr) girl->SetFace(FaceType::Base);
    girl->SetHeartEffect(false, false);
  }
  HideConfetti();
  HideResultUI();
  if (GameObject* offer = flowerClaimUI.Get()) offer->SetActive(true);
  if (GameObject* label = noThanksLabel.Get()) {
    label->SetActive(false);
    // The delayed call holds a Ref and tests it, since the label may be gone by the time it fires.
    // Unscaled time lets the label appear even while game time is slowed or paused.
    Ref<GameObject> shown = label;
    Tweens::DelayedCall(
        static_cast<float>(RemoteConfigManager::nothanks_interval_master()),
        [shown] {
          if (shown) shown->SetActive(true);
        },
        TimeMode::Unscaled)
        .SetLink(GetGameObject());
  }
}

void PickFlowerScene::OnFlowerClaimButtonClick() {
  // The ad can report back after the scene is destroyed, so the callback captures a Ref it can
  // test rather than `this`.
  Ref<PickFlowerScene> self = this;
  AdManager::ShowRewardedAd_PickFlower([self](bool rewarded) {
    // Granted once however many times the ad reports back: a second toggle
    // would take the decoration out of the room again.
    if (!self || !rewarded || self->m_claimed || self->m_finished) return;
    self->m_claimed = true;
    SaveData::UnlockFurniture(FurnitureEnum::Interior, RewardInterior);
    // Read after the unlock, so the toggle depends on whether the decoration is in the room at
    // that moment.
    const auto placed = SaveData::GetInteriorPutData();
    if (std::find(placed.begin(), placed.end(), RewardInterior) == placed.end())
      SaveData::ToggleInterior(RewardInterior);
    SaveData::Apply();
    if (GirlController* girl = self->girlCtrl.Get()) {
      if (girl->GetFaceController() != nullptr) girl->SetFace(FaceType::Smile);
      girl->SetHeartEffect(true, false);
    }
    self->ShowConfetti();
    if (GameObject* offer = self->flowerClaimUI.Get()) offer->SetActive(false);
    // Claiming does not end the level; the player's click on this object does, through the handler
    // set up in Awake.
    if (GameObject* claimed = self->flowerClaimedUI.Get()) claimed->SetActive(true);
  });
}

void PickFlowerScene::Finish(bool cleared) {
  if (m_finished) return;
  // Set before the event goes out, so a subscriber that leads back here cannot send a second end.
  m_finished = true;
  onGameFinish.OnNext(cleared);
}

// A skip that plants the right flower reports its name too; null means that no planting decided
// the stage.
Json PickFlowerScene::StageFacts() const { return {{"planted", m_planted.empty() ? Json() : Json(m_planted)}}; }

void PickFlowerScene::Describe(Fields<PickFlowerScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &PickFlowerScene::stageMaster)
      .Field("cameraMgr", &PickFlowerScene::cameraMgr)
      .Field("girlCtrl", &PickFlowerScene::girlCtrl)
      .Field("pot", &PickFlowerScene::pot)
      .Field("flowerRoot", &PickFlowerScene::flowerRoot)
      .Field("tapToStartUI", &PickFlowerScene::tapToStartUI)
      .Field("balloonUI", &PickFlowerScene::balloonUI)
      .Field("tutorialUI", &PickFlowerScene::tutorialUI)
      .Field("flowerClaimUI", &PickFlowerScene::flowerClaimUI)
      .Field("flowerClaimedUI", &PickFlowerScene::flowerClaimedUI)
      .Field("flowerClaimButton", &PickFlowerScene::flowerClaimButton)
      .Field("noThanksLabel", &PickFlowerScene::noThanksLabel);
}

}  // namespace Velmora::Game::PickFlower
