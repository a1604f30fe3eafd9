/*
 * Runs one throw from building the stage to a single ending. Awake wires the boy's skin loads and
 * the projectile's first contact; Init builds the stage, hands it to KeepStage and starts
 * GameStart, which waits in turn for the opening, the tap and the release before it activates the
 * projectile. Contacts and ad answers arrive beside that task, so they meet in m_ending:
 * TakeEnding lets one of them set it, and GameStart checks for an ending after its waits.
 * Subclasses supply their steps through virtual hooks called at fixed points of this order.
 */
#include "game/minigames/can_bee/ThrowingScene.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/rx/FrameStreams.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/save/SaveData.h"

namespace Velmora::Game {

using namespace Engine;

namespace {

const char* EndingName(ThrowingScene::Ending ending) {
  switch (ending) {
    case ThrowingScene::Ending::Hit:
      return "hit";
    case ThrowingScene::Ending::Miss:
      return "miss";
    case ThrowingScene::Ending::Skip:
      return "skip";
    case ThrowingScene::Ending::None:
      break;
  }
  return "none";
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ThrowingScene::Describe(Fields<ThrowingScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &ThrowingScene::stageMaster)
      .Field("cameraManager", &ThrowingScene::cameraManager)
      .Field("boyCtrl", &ThrowingScene::boyCtrl)
      .Field("girlCtrl", &ThrowingScene::girlCtrl)
      .Field("bulletCtrl", &ThrowingScene::bulletCtrl)
      .Field("tapToStartUI", &ThrowingScene::tapToStartUI)
      .Field("swipeUI", &ThrowingScene::swipeUI);
}

void ThrowingScene::Awake() {
  Ref<ThrowingScene> self(this);
  if (ShootingBoyController* boy = boyCtrl.Get()) {
    boy->OnSkinLoadedAsObservable()
        .Subscribe([self] {
          ThrowingScene* scene = self.Get();
          if (scene == nullptr) return;
          if (ShootingBoyController* him = scene->boyCtrl.Get()) him->PlayAnimation(scene->IdleState(), 0.0F);
          scene->OnIdle();
        })
        .AddTo(*this);
  }
  if (BulletController* bullet = bulletCtrl.Get()) {
    // Hits and misses become (collider, flag) pairs; Amb follows whichever stream fires first and
    // First stops after one pair, so a miss that follows a hit never reaches OnContact.
    bullet->OnHitAsObservable()
        .Select([](Collider* c) { return std::make_pair(c, true); })
        .Amb(bullet->OnMissAsObservable().Select([](Collider* c) { return std::make_pair(c, false); }))
        .First()
        .Subscribe([self](const std::pair<Collider*, bool>& contact) {
          if (ThrowingScene* scene = self.Get()) scene->OnContact(contact.first, contact.second);
        })
        .AddTo(*this);
  }
  if (SubscribesSkipOnWake()) SubscribeSkip();
}

// Called from Awake or Init, depending on the subclass; the flag keeps a repeated Init from
// subscribing twice.
void ThrowingScene::SubscribeSkip() {
  if (m_skipSubscribed) return;
  m_skipSubscribed = true;
  // Taps on skip come in bursts that ask for one ad (as the button does).
  OnSkipButtonClickAsObservable().ThrottleFrame(1).Subscribe([this] { OnSkipTapped(); }).AddTo(*this);
  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnResult(rewarded); }).AddTo(*this);
  // The flight hangs while the ad is pending; the projectile may be gone by then.
  ObserveEveryValueChanged(*this, [this] { return isRewardTap; })
      .Subscribe([this](bool pending) {
        if (BulletController* bullet = bulletCtrl.Get()) bullet->SetEnabled(!pending);
      })
      .AddTo(*this);
}

void ThrowingScene::Init(int stage) {
  if (!SubscribesSkipOnWake()) SubscribeSkip();
  isFirstPlay = stage == 1 && SaveData::StartLevel() < SaveData::Level();
  auto master = stageMaster.Get();
  const PrefabRef* row = master ? master->Get(stage) : nullptr;
  m_stage = stage;
  // Asked for stage 15 of a 12-stage table, this logs the error and plays stage 1, and Stage()
  // then returns 1. Without a table the row stays null and KeepStage receives null.
  if (row == nullptr) {
    Log::Error("the {} stage table '{}' has no stage {} (it has {}); stage 1 is played", GameName(), stageMaster.name,
               stage, master ? master->Max() : 0);
    m_stage = 1;
    row = master ? master->Get(1) : nullptr;
  }
  GameObject* built = nullptr;
  if (row != nullptr) {
    if (auto prefab = row->Get()) built = Instantiate(*prefab);
    if (built == nullptr) Log::Error("the {} stage {} ('{}') cannot be built", GameName(), m_stage, row->name);
  }
  // KeepStage comes after m_stage is final, since an override may report Stage(), and before
  // GameStart, whose hooks use what it kept.
  KeepStage(built);
  StartTask(GameStart(), this);
}

Task ThrowingScene::BeforeRelease() { co_return; }

// A rewarded skip can end the play during any of these waits, so Ended() is checked again before
// the next step. A missing tap object or boy only drops its own wait; the launch still follows.
Task ThrowingScene::GameStart() {
  co_await Opening();
  if (Ended()) co_return;
  if (GameObject* tap = tapToStartUI.Get()) {
    tap->SetActive(true);
    co_await First(OnPointerClickAsObservable(*tap));
    tap->SetActive(false);
  }
  if (Ended()) co_return;
  if (ShootingBoyController* boy = boyCtrl.Get()) {
    boy->PlayAnimation(ThrowState(), 0.0F);
    co_await BeforeRelease();
    if (Ended()) co_return;
    if (ShootingBoyController* him = boyCtrl.Get()) co_await First(him->OnReleaseAsObservable());
  }
  // A skip rewarded during the throw has ended the play: nothing is launched after it.
  if (Ended()) co_return;
  // The prop disappears as the projectile takes its place. BeforeLaunch runs while the projectile
  // is still inactive, AfterLaunch once it is active.
  if (GameObject* prop = HeldProp()) prop->SetActive(false);
  SwitchCamera(FlightCamera);
  SetActive(swipeUI, isFirstPlay);
  BeforeLaunch();
  if (BulletController* bullet = bulletCtrl.Get()) bullet->GetGameObject().SetActive(true);
  AfterLaunch();
}

void ThrowingScene::OnContact(Collider* other, bool hit) {
  if (other != nullptr) m_touched = other->GetGameObject().Name();
  Log::Info("the {} met '{}': {}", GameName(), m_touched, hit ? "a hit" : "a miss");
  if (hit) {
    if (TakeEnding(Ending::Hit)) StartTask(GameClear(), this);
  } else if (TakeEnding(Ending::Miss)) {
    StartTask(GameOver(), this);
  }
}

// isRewardTap mirrors the pending state, and the observer set up in SubscribeSkip turns its
// changes into stopping or resuming the projectile.
void ThrowingScene::OnSkipTapped() {
  m_skipAd.Tapped();
  isRewardTap = m_skipAd.IsPending();
}

void ThrowingScene::OnResult(bool rewarded) {
  if (rewarded) {
    RewardedSkip();
    return;
  }
  m_skipAd.Unrewarded();
  isRewardTap = m_skipAd.IsPending();
}

// Every ending passes through here before its closing steps. If a miss is taken and a reward
// arrives during the 0.5 s wait of GameOver, the skip gets false and the level stays lost.
bool ThrowingScene::TakeEnding(Ending ending) {
  if (Ended()) {
    Log::Info("the {} play has ended already; '{}' is ignored", GameName(), EndingName(ending));
    return false;
  }
  m_ending = ending;
  return true;
}

void ThrowingScene::SwitchCamera(int number) {
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(number);
}

void ThrowingScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  SetActive(tapToStartUI, false);
  SetActive(swipeUI, false);
}

void ThrowingScene::ShowClearFaces() {
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
  }
}

// The ending is already taken when this starts, so the wait (1 s for the can, 1.8 s for the bee)
// cannot be overtaken by a skip.
Task ThrowingScene::GameClear() {
  HideInGameUI();
  co_await Delay(HitWait());
  ClosingSteps(false);
  ShowGameClearUI(ClearUIWait);
  ShowClearFaces();
}

Task ThrowingScene::GameOver() {
  HideInGameUI();
  co_await Delay(GameOverWait);
  ClosingSteps(false);
  ShowGameOverUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
  }
}

// Works before or after the launch: a flying projectile is switched off here, while one not yet
// thrown is held back by the checks in GameStart. The closing steps follow at once, without
// HitWait.
void ThrowingScene::RewardedSkip() {
  if (!TakeEnding(Ending::Skip)) return;
  if (BulletController* bullet = bulletCtrl.Get()) bullet->GetGameObject().SetActive(false);
  ClosingSteps(true);
  ShowGameClearUI(ClearUIWait);
  ShowClearFaces();
}

// Until a contact with a collider is reported, "touched" is an empty string, so a skip before the
// launch leaves it empty.
Json ThrowingScene::StageFacts() const { return Json{{"ending", EndingName(m_ending)}, {"touched", m_touched}}; }

}  // namespace Velmora::Game
