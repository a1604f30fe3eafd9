/*
 * Turns taps on two buttons and the outcome of a clear reward into the base scene's clear and
 * game-over screens, recording stages and rewards for tests.
 */
#include "tests/game/level/TapLevelScene.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Tests::TapLevelScene, "Test.TapLevelScene")

namespace Velmora::Tests {

void TapLevelScene::Init(int stage) {
  initStages.push_back(stage);
  if (Engine::Button* b = clearTap.Get())
    b->OnClickAsObservable()
        .Subscribe([this] {
          // Read at the tap, so a test may set vip after Init has run.
          if (vip && resultUIController) resultUIController->SetIsVip();
          ShowGameClearUI(1.7F);
        })
        .AddTo(*this);
  if (Engine::Button* b = failTap.Get()) b->OnClickAsObservable().Subscribe([this] { ShowGameOverUI(); }).AddTo(*this);
  OnClearRewardAsObservable()
      .Subscribe([this](bool rewarded) {
        clearRewards.push_back(rewarded);
        if (rewarded) ShowGameClearUI(0.2F);
      })
      .AddTo(*this);
}

}  // namespace Velmora::Tests
