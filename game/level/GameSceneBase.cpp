/*
 * Runs a level's ending and turns its moments into streams. A mini-game calls ShowGameClearUI or
 * ShowGameOverUI; the first accepted call sets m_ended through BeginEnding and starts a task that
 * waits, may show an interstitial, and then activates the result screen or the game-over panel.
 * Activating that object is what the clear and game-over streams listen for, so they fire at the
 * end of the waits and not at the call. The finish stream then carries the player's choice: true
 * for the next level, false to play again.
 */
#include "game/level/GameSceneBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/ObjectStreams.h"
#include "engine/rx/Subject.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/flow/LevelStatistics.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/AdsName.h"
#include "game/services/OriginAdsRect.h"
#include "game/services/QuitScreen.h"
#include "game/tables/RemoteConfigManager.h"

namespace Velmora {

using namespace Engine;

// Take(1) keeps a later disable and enable of the scene from counting as a second start.
Observable<Unit> GameSceneBase::OnGameStartAsObservable() { return OnEnableAsObservable(*this).Take(1); }

Observable<Unit> GameSceneBase::OnGameClearAsObservable() {
  Result::ResultUIController* result = resultUIController.Get();
  if (result == nullptr) return Observable<Unit>::Never();
  return OnEnableAsObservable(result->GetGameObject()).Take(1);
}

Observable<Unit> GameSceneBase::OnGameOverAsObservable() {
  Log::Info("OnGameOverAsObservable === ");
  Graphic* panel = gameOverUI.Get();
  if (panel == nullptr) return Observable<Unit>::Never();
  return OnEnableAsObservable(panel->GetGameObject()).Take(1);
}

Observable<bool> GameSceneBase::OnGameFinishAsObservable() {
  OriginAdsRect::HideAds(AdsName::load_msg);
  if (!m_finish) {
    // One shared stream: whichever of next-level and a tap on the panel comes first, once.
    Subject<bool> finish;
    Observable<bool> cleared = Observable<bool>::Never();
    if (Result::ResultUIController* result = resultUIController.Get())
      cleared = result->OnNextLevelAsObservable().Select([](Unit) { return true; });
    Observable<bool> lost = Observable<bool>::Never();
    if (Graphic* panel = gameOverUI.Get()) {
      // A tap on the panel, or on a button on it (its retry button), plays the level again.
      lost = OnPointerClickAsObservable(panel->GetGameObject()).Select([](const PointerEventData&) { return false; });
      for (Button* button : panel->GetGameObject().GetComponentsInChildren<Button>(true))
        lost = lost.Merge(button->OnClickAsObservable().Select([](Unit) { return false; }));
    }
    // Amb keeps the side that emits first and drops the other, and First ends it after one value,
    // so a next-level tap and a retry cannot both get through.
    cleared.Amb(lost)
        .First()
        .Subscribe([finish](bool value) {
          // Where isOppo() holds, GameOverSequence has already opened this plaque before the
          // panel, so here it is opened only for the rest.
          if (!value && !OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("restart_game");
          finish.OnNext(value);
        })
        .AddTo(*this);
    m_finish = finish.AsObservable();
  }
  return *m_finish;
}

std::function<void(const std::function<void()>&)> GameSceneBase::ShowInterstitial = &AdManager::ShowInterstitial;

void GameSceneBase::HideInGameUI() {
  if (RoomButton* b = roomButton.Get()) b->GetGameObject().SetActive(false);
  if (SkipButton* b = skipButton.Get()) b->GetGameObject().SetActive(false);
  if (GameObject* p = purposeUI.Get()) p->SetActive(false);
}

Observable<Unit> GameSceneBase::OnSkipButtonClickAsObservable() const {
  const SkipButton* skip = skipButton.Get();
  return skip != nullptr ? skip->OnClickAsObservable() : Observable<Unit>::Never();
}

Observable<bool> GameSceneBase::OnClearRewardAsObservable() const {
  const SkipButton* skip = skipButton.Get();
  if (skip == nullptr) return Observable<bool>::Never();
  // The filter may run after the scene is gone, so it holds a Ref and tests it before reading
  // m_ended.
  Ref<const GameSceneBase> self(this);
  // A reward that arrives after the level has ended (lost, or cleared by
  // play) must not start a second ending.
  return skip->OnRewardedAdFinishAsObservable().Where([self](bool) { return self && !self->m_ended; });
}

void GameSceneBase::BeginEnding() {
  // Set before the sequence's task starts, so a second ending is refused even while the first
  // still waits for its delay or ad.
  m_ended = true;
  if (SkipButton* b = skipButton.Get()) b->GetGameObject().SetActive(false);
}

void GameSceneBase::ShowGameClearUI(float waitTime) {
  if (m_ended) {
    Log::Warning("ShowGameClearUI after the level had ended is ignored");
    return;
  }
  BeginEnding();
  StartTask(GameClearSequence(waitTime), this);
}

namespace {
// Whatever the order within a frame, an ending waits behind an open exit panel.
bool GameIsFree() { return !QuitScreen::HoldsTheGame(); }
}  // namespace

Task GameSceneBase::GameClearSequence(float waitTime) {
  HideInGameUI();
  co_await Delay(waitTime);
  co_await WaitUntil(GameIsFree);
  if (RemoteConfigManager::interstitial_before_result() == 1) {
    // The flag is held jointly by the callback and the wait, so a close that comes after this task
    // has been dropped still writes to live memory.
    auto closed = std::make_shared<bool>(false);
    ShowInterstitial([closed] { *closed = true; });
    const auto adClosed = [closed] { return *closed; };  // named: see engine/task/Waits.h
    co_await WaitUntil(adClosed);
  }
  // The exit panel may have opened during the ad, so the wait is made again right before the
  // result is shown.
  co_await WaitUntil(GameIsFree);
  if (Result::ResultUIController* result = resultUIController.Get()) {
    result->GetGameObject().SetActive(true);
    result->InitResultUI();
  }
  ShowConfetti();
}

void GameSceneBase::ShowGameOverUI() {
  // A scene without a panel cannot be lost: the return comes before BeginEnding, so m_ended stays
  // false and the level can still be cleared.
  if (gameOverUI.Get() == nullptr) return;
  if (m_ended) {
    Log::Warning("ShowGameOverUI after the level had ended is ignored");
    return;
  }
  BeginEnding();
  StartTask(GameOverSequence(), this);
}

Task GameSceneBase::GameOverSequence() {
  co_await WaitUntil(GameIsFree);
  OriginAdsRect::ShowAds_Portrait(AdsName::load_msg, 0.7F);
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("restart_game");
  if (RemoteConfigManager::interstitial_before_result() == 1) {
    auto closed = std::make_shared<bool>(false);
    ShowInterstitial([closed] { *closed = true; });
    const auto adClosed = [closed] { return *closed; };  // named: see engine/task/Waits.h
    co_await WaitUntil(adClosed);
  }
  co_await WaitUntil(GameIsFree);
  if (Graphic* panel = gameOverUI.Get()) panel->GetGameObject().SetActive(true);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_failSound();
  LevelStatistics::ReportFail(SaveData::Level());
  // Here the in-game UI goes last, so the room button and the purpose stay up during the ad and
  // the waits; the clear sequence hides them first.
  HideInGameUI();
}

void GameSceneBase::HideResultUI() {
  if (Result::ResultUIController* result = resultUIController.Get()) result->GetGameObject().SetActive(false);
}

void GameSceneBase::ShowConfetti() {
  if (GameObject* c = confetti.Get()) c->SetActive(true);
}

void GameSceneBase::HideConfetti() {
  if (GameObject* c = confetti.Get()) c->SetActive(false);
}

}  // namespace Velmora
