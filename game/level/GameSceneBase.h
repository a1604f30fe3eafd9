// game/level/: the frame every mini-game scene derives from (GameSceneBase) and its in-game buttons
// (skip, room, start, clear); the result screen is its sibling, game/result/.
//
// The frame every mini-game scene derives from: the level's start, clear,
// game-over and finish moments as streams for the game manager, the clear and
// game-over interfaces shown in a fixed order with the ad steps around them,
// and the in-game buttons (room, skip). A mini-game builds its stage in Init
// and ends the level with ShowGameClearUI or ShowGameOverUI.
#pragma once

#include <functional>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "game/flow/IGameScene.h"
#include "game/level/RoomButton.h"
#include "game/level/SkipButton.h"
#include "game/result/ResultUIController.h"

namespace Velmora {

class GameSceneBase : public Engine::Behaviour, public IGameScene {
 public:
  Engine::Ref<RoomButton> roomButton;
  Engine::Ref<SkipButton> skipButton;
  Engine::Ref<Engine::GameObject> purposeUI;
  Engine::Ref<Engine::Graphic> gameOverUI;
  Engine::Ref<Result::ResultUIController> resultUIController;
  Engine::Ref<Engine::GameObject> confetti;

  void Init(int stage) override = 0;
  Engine::Observable<Engine::Unit> OnGameStartAsObservable() override;
  Engine::Observable<Engine::Unit> OnGameClearAsObservable() override;
  Engine::Observable<Engine::Unit> OnGameOverAsObservable() override;
  Engine::Observable<bool> OnGameFinishAsObservable() override;
  virtual void HideInGameUI();
  // What the scene tells of its stage as a play ends, for the stage solutions' checks
  // (game/level/StageSolution.h): {"dead": ["Boy"], "money": 2}. Nothing by default.
  virtual Engine::Json StageFacts() const { return Engine::Json::object(); }

  Engine::Observable<Engine::Unit> OnSkipButtonClickAsObservable() const;
  // The skip ad's outcome; ignored once the clear or game-over sequence has begun.
  Engine::Observable<bool> OnClearRewardAsObservable() const;
  void ShowGameClearUI(float waitTime);
  void ShowGameOverUI();
  void HideResultUI();
  void ShowConfetti();
  void HideConfetti();
  // How both sequences ask for the interstitial before their interface:
  // the ad facade, whose close comes at once in this edition. A build with a
  // real interstitial (or a test holding the close back) puts its own here.
  static std::function<void(const std::function<void()>& onClose)> ShowInterstitial;

  // The clear or the game-over sequence has begun; the other one is refused.
  bool HasEnded() const { return m_ended; }

  static void Describe(Engine::Fields<GameSceneBase>& f) {
    f.Field("roomButton", &GameSceneBase::roomButton)
        .Field("skipButton", &GameSceneBase::skipButton)
        .Field("purposeUI", &GameSceneBase::purposeUI)
        .Field("gameOverUI", &GameSceneBase::gameOverUI)
        .Field("resultUIController", &GameSceneBase::resultUIController)
        .Field("confetti", &GameSceneBase::confetti);
  }

 private:
  Engine::Task GameClearSequence(float waitTime);
  Engine::Task GameOverSequence();
  void BeginEnding();

  bool m_ended = false;
  std::optional<Engine::Observable<bool>> m_finish;
};

}  // namespace Velmora
