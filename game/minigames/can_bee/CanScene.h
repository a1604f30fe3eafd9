// The can game's scene driver: the boy stands with a cola can in his right
// hand; after a tap he throws it at the stage's bin and the player steers it
// into the hole. The hole clears the level; the rim, the bin's side, the
// floor, a wall or an obstacle loses it (the can drops there).
//   { "type": "CanScene", "stageMaster": "CanStageMaster", "colaCan": "Boy/ColaCan", ... }
#pragma once

#include "game/minigames/can_bee/ThrowingScene.h"

namespace Velmora::Game::Can {

class CanScene final : public ThrowingScene {
 public:
  static constexpr float OpeningWait = 0.5F;
  static constexpr float ClearWait = 1.0F;

  Engine::Ref<Engine::GameObject> colaCan;

  // The rewarded skip's ending.
  void GameClearWithSkip() { RewardedSkip(); }
  Engine::GameObject* StageObject() const { return stageObj.Get(); }

  static void Describe(Engine::Fields<CanScene>& f) { f.Inherit<ThrowingScene>().Field("colaCan", &CanScene::colaCan); }

 protected:
  const char* GameName() const override { return "can"; }
  const char* IdleState() const override { return "ThrowingIdle"; }
  void OnIdle() override;
  bool SubscribesSkipOnWake() const override { return true; }
  void KeepStage(Engine::GameObject* stage) override { stageObj = stage; }
  Engine::Task Opening() override;
  const char* ThrowState() const override { return "ThrowingCan"; }
  Engine::GameObject* HeldProp() const override { return colaCan.Get(); }
  void AfterLaunch() override;
  float HitWait() const override { return ClearWait; }
  void ClosingSteps(bool skip) override;

 private:
  Engine::Task PutCanInHand();

  Engine::Ref<Engine::GameObject> stageObj;
};

}  // namespace Velmora::Game::Can
