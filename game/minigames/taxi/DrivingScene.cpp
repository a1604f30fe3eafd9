/*
 * Runs one ride from stage build to ending. Init builds the stage, puts the car's cart on its road
 * and wires the reward and skip streams; Awake wires the bonus panel, whose two answers both lead
 * to StartGameWithBonusState. That call subscribes to the car's arrival and, in the normal ride,
 * to its crash. Arrival, crash and rewarded skip each have to win ClaimEnding before they act.
 * While isRewardTap is set, Freeze holds the car, the emitter and the traffic.
 */
#include "game/minigames/taxi/DrivingScene.h"

#include <algorithm>

#include "engine/camera/SmoothPath.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/FrameStreams.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/level/BonusOffer.h"
#include "game/minigames/taxi/DrivingEnemyCar.h"
#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"
#include "game/result/MoneyBonusObject.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"
#include "game/services/OriginAdsRect.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

namespace {
constexpr const char* PlaqueAd = "activity_win";
}

void DrivingScene::Awake() {
  ListenToBonusOffer(
      *this, bonusRewardButton.Get(), bonusNoThanksButton.Get(),
      [this](bool rewarded) { OnCloseBonusReward(rewarded); },
      [this] {
        // A decline that comes after the ride began must not clear _isVip, which GameClear and
        // StageFacts still read.
        if (m_started) return;
        _isVip = false;
        // Init opens the same ad on OPPO, so the two tests are opposites and a build takes just
        // one of these paths.
        if (m_rules.plaqueAds && !OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(PlaqueAd);
        StartGameWithBonusState(false);
      });
}

// A missing stage row or a failed build ends the setup here, before anything is subscribed. A
// missing car or road is only logged, and the rest of the setup goes on.
void DrivingScene::Init(int stage) {
  auto master = stageMaster.Get();
  const PrefabRef* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    Log::Error("the {} stage table '{}' has no stage {} (it has {})", m_rules.scene, stageMaster.name, stage,
               master ? master->Max() : 0);
    return;
  }
  GameObject* built = Instantiate(*row);
  if (built == nullptr) return;
  m_stage = built;
  DrivingPlayerCar* car = playerCarCtrl.Get();
  if (car == nullptr) Log::Error("the {} scene has no player car", m_rules.scene);
  SmoothPath* road = built->GetComponentInChildren<SmoothPath>(true);
  if (road == nullptr) Log::Error("the {} stage {} has no road", m_rules.scene, stage);
  if (car != nullptr && car->Cart() != nullptr) car->Cart()->SetPath(road);
  if (car != nullptr && car->Cart() != nullptr && road != nullptr) car->Cart()->SetPosition(0.0F);
  // The refs are gathered while every coin still exists; StageFacts later counts the ones that
  // have gone.
  for (auto* coin : built->GetComponentsInChildren<Result::MoneyBonusObject>(true)) m_coins.emplace_back(coin);

  _isFirstPlay = stage == 1 && SaveData::StartLevel() < SaveData::Level();
  // A skip before the ride restores the pose the car stands in now.
  RecordStartPose();

  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnResult(rewarded); }).AddTo(*this);
  OnSkipButtonClickAsObservable().Subscribe([this] { isRewardTap = true; }).AddTo(*this);
  // The emitter is part of the stage template, so this lookup has to follow Instantiate.
  m_emitter = FirstOwnObject<DrivingEnemyCarEmitter>(GetWorld(), m_rules);
  // Watching the flag keeps freezing in one place: a skip tap sets it, a refused reward resets it
  // in OnResult, and neither calls Freeze itself.
  ObserveEveryValueChanged(*this, [this] {
    return isRewardTap;
  }).Subscribe([this](bool frozen) {
      Freeze(frozen);
    }).AddTo(*this);

  if (m_rules.plaqueAds && OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds(PlaqueAd);
}

void DrivingScene::Freeze(bool frozen) {
  if (DrivingEnemyCarEmitter* emitter = m_emitter.Get()) emitter->SetEnabled(!frozen);
  if (DrivingPlayerCar* car = playerCarCtrl.Get()) {
    car->SetEnabled(!frozen);
    if (auto* box = car->GetGameObject().GetComponent<BoxCollider>()) box->SetEnabled(!frozen);
    // Gravity is switched off on a thaw as well as on a freeze.
    if (auto* body = car->GetGameObject().GetComponent<Rigidbody>()) body->SetUseGravity(false);
  }
  // Traffic is looked up anew on each call because the emitter adds cars during the ride.
  for (auto* traffic : OwnObjects<DrivingEnemyCar>(GetWorld(), m_rules)) traffic->SetEnabled(!frozen);
}

// Keeps both the world pose and the distance along the road, since GameClearWithRewardSkip has to
// restore the cart as well as the transform.
void DrivingScene::RecordStartPose() {
  DrivingPlayerCar* car = playerCarCtrl.Get();
  if (car == nullptr) return;
  startPosition = car->GetTransform().Position();
  startRotation = car->GetTransform().Rotation();
  m_startDistance = car->Cart() != nullptr ? car->Cart()->Position() : 0.0F;
}

void DrivingScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  if (GameObject* hint = tutorialUI.Get()) hint->SetActive(false);
  if (GameObject* panel = bonusRoot.Get()) panel->SetActive(false);
}

// _isVip starts out true and only a decline clears it, so a granted reward begins the bonus ride.
void DrivingScene::OnCloseBonusReward(bool rewarded) {
  if (!rewarded) return;
  StartGameWithBonusState(_isVip);
}

void DrivingScene::StartGameWithBonusState(bool isVip) {
  if (m_started) return;
  DrivingPlayerCar* car = playerCarCtrl.Get();
  if (car == nullptr) return;
  // Set only once a car is known to exist; without one, the choice leaves the ride unstarted.
  m_started = true;
  _isVip = isVip;
  if (GameObject* hint = tutorialUI.Get()) hint->SetActive(_isFirstPlay);
  if (GameObject* panel = bonusRoot.Get()) panel->SetActive(false);
  car->SetIsVip(isVip);
  car->OnArriveAsObservable().First().Subscribe([this] { GameClear(); }).AddTo(*this);
  // The bonus ride never subscribes to crashes, so touching traffic cannot lose it. It also keeps
  // the start pose taken in Init.
  if (isVip) return;
  // TakeUntil drops crashes that come after the arrival, and First lets a single crash through
  // even if the car hits several others.
  car->OnCrashAsObservable()
      .TakeUntil(car->OnArriveAsObservable().First())
      .First()
      .Subscribe([this](Collider*) { StartTask(GameOver(), this); })
      .AddTo(*this);
  RecordStartPose();
}

void DrivingScene::OnResult(bool rewarded) {
  if (rewarded) {
    GameClearWithRewardSkip();
    return;
  }
  isRewardTap = false;
}

// Must be called before an ending does anything visible. For example, a skip granted during the
// crash's 0.5 second wait finds m_ending already Crashed, gets false and does nothing.
bool DrivingScene::ClaimEnding(Ending ending) {
  if (m_ending != Ending::None || HasEnded()) return false;
  m_ending = ending;
  return true;
}

void DrivingScene::GameClearWithRewardSkip() {
  if (!ClaimEnding(Ending::Skipped)) return;
  if (DrivingPlayerCar* car = playerCarCtrl.Get()) {
    // The cart places the car every frame: it goes back to where the pose was taken.
    if (DollyCart* c = car->Cart()) {
      c->SetSpeed(0.0F);
      c->SetPosition(m_startDistance);
    }
    car->GetTransform().SetPositionAndRotation(startPosition, startRotation);
  }
  // The emitter goes before the traffic, so the source of new cars is removed before the existing
  // ones are swept away.
  if (DrivingEnemyCarEmitter* emitter = m_emitter.Get()) Destroy(&emitter->GetGameObject());
  for (auto* traffic : OwnObjects<DrivingEnemyCar>(GetWorld(), m_rules)) Destroy(&traffic->GetGameObject());
  if (DrivingPlayerCar* car = playerCarCtrl.Get()) car->ShowHeartEffect();
  ShowGameClearUI(DrivingNumbers::SkipClearWait);
}

void DrivingScene::GameClear() {
  if (!ClaimEnding(Ending::Arrived)) return;
  // The result screen is told about the bonus ride before ShowGameClearUI is called.
  if (_isVip)
    if (Result::ResultUIController* result = resultUIController.Get()) result->SetIsVip();
  if (DrivingPlayerCar* car = playerCarCtrl.Get()) car->ShowHeartEffect();
  HapticManager::ImpactMedium();
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(DrivingNumbers::ClearCamera);
  ShowGameClearUI(DrivingNumbers::ClearWait);
}

Task DrivingScene::GameOver() {
  // Claimed before the wait, so an arrival or a skip during the delay cannot also clear the stage.
  if (!ClaimEnding(Ending::Crashed)) co_return;
  if (m_rules.gameOverHidesInGameUI) HideInGameUI();
  HapticManager::ImpactMedium();
  co_await Delay(DrivingNumbers::GameOverWait);
  if (DrivingPlayerCar* car = playerCarCtrl.Get()) car->ShowAngryEffect();
  ShowGameOverUI();
}

Json DrivingScene::StageFacts() const {
  // A collected coin is gone a second later; in the normal ride the coins are removed uncollected.
  const bool bonusRide = m_started && _isVip;
  // An empty ref counts as collected. With five coins, two already gone and one still present but
  // marked collected, the result is 3.
  const int money = bonusRide ? static_cast<int>(std::ranges::count_if(
                                    m_coins, [](const auto& coin) { return !coin || coin->Collected(); }))
                              : 0;
  const DrivingPlayerCar* car = playerCarCtrl.Get();
  return {{"bonus", bonusRide}, {"crashed", car != nullptr && car->HasCrashed()}, {"money", money}};
}

void DrivingScene::Describe(Fields<DrivingScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &DrivingScene::stageMaster)
      .Field("playerCarCtrl", &DrivingScene::playerCarCtrl)
      .Field("tutorialUI", &DrivingScene::tutorialUI)
      .Field("cameraManager", &DrivingScene::cameraManager)
      .Field("bonusRoot", &DrivingScene::bonusRoot)
      .Field("bonusRewardButton", &DrivingScene::bonusRewardButton)
      .Field("bonusNoThanksButton", &DrivingScene::bonusNoThanksButton);
}

}  // namespace Velmora::Game::Driving
