// What the pin scene needs of the level frame every mini-game shares: the
// level's clear, game over and finish reported to the game manager, and the
// helpers ShowGameClearUI, ShowGameOverUI and OnClearRewardAsObservable.
//
// This is the pin scene's own stand-in until the shared frame (with its
// result screen, game-over panel and skip button) is in the game: the clear
// is reported after the wait, the game over at once, and the level finishes
// (cleared or not) a moment later, so that the game goes on to the next
// level or plays this one again.
#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/flow/IGameScene.h"

namespace Velmora::Game::Pin {

class PinFrame : public Engine::Behaviour, public IGameScene {
 public:
  // How long the stand-in shows a cleared or lost level before it finishes.
  static constexpr float FinishDelay = 1.5F;

  Engine::Observable<Engine::Unit> OnGameStartAsObservable() override { return m_start.AsObservable(); }
  Engine::Observable<Engine::Unit> OnGameClearAsObservable() override { return m_clear.AsObservable(); }
  Engine::Observable<Engine::Unit> OnGameOverAsObservable() override { return m_over.AsObservable(); }
  Engine::Observable<bool> OnGameFinishAsObservable() override { return m_finish.AsObservable(); }

  // The skip button's rewarded video has closed (true: watched to its end).
  void OnSkipRewardedAdClosed(bool rewarded) { m_clearReward.OnNext(rewarded); }

  bool IsClearShown() const { return m_clearShown; }
  bool IsGameOverShown() const { return m_overShown; }

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  void ShowGameClearUI(float waitTime);
  void ShowGameOverUI();
  // Each close of the skip button's rewarded video: true when it was watched to its end.
  Engine::Observable<bool> OnClearRewardAsObservable() { return m_clearReward.AsObservable(); }

 private:
  void Finish(bool cleared);

  Engine::Subject<Engine::Unit> m_start;
  Engine::Subject<Engine::Unit> m_clear;
  Engine::Subject<Engine::Unit> m_over;
  Engine::Subject<bool> m_finish;
  Engine::Subject<bool> m_clearReward;
  bool m_started = false;
  bool m_clearShown = false;
  bool m_overShown = false;
  bool m_finished = false;
};

}  // namespace Velmora::Game::Pin
