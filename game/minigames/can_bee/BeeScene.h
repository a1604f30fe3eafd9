// The bee game's scene driver: the boy sits at the table; once the rating
// dialog is closed and after a moment, a tap starts his throw: he takes the
// fork at his clip's pick, lets go at its release, and the bee starts across
// the scene as the fork flies. The bee clears the level; a miss area round
// its flight loses it (the fork flies on and vanishes).
//   { "type": "BeeScene", "stageMaster": "BeeStageMaster", "fork": "Table/Fork", ... }
#pragma once

#include "game/minigames/can_bee/BeeController.h"
#include "game/minigames/can_bee/ThrowingScene.h"
#include "game/tables/RemoteConfigManager.h"

namespace Velmora::Game::Bee {

class BeeScene final : public ThrowingScene {
 public:
  static constexpr float OpeningWait = 2.2F;
  static constexpr float ClearWait = 1.8F;

  Engine::Ref<Engine::Transform> fork;

  // The rewarded skip's ending.
  void QuitGameWithReward() { RewardedSkip(); }
  BeeController* Bee() const { return beeCtrl.Get(); }
  // The fork's speed as the scene sets it: the switch (tests put their own here).
  static inline float (*ForkSpeed)() = &RemoteConfigManager::bee_fork_speed;

  static void Describe(Engine::Fields<BeeScene>& f) { f.Inherit<ThrowingScene>().Field("fork", &BeeScene::fork); }

 protected:
  const char* GameName() const override { return "bee"; }
  const char* IdleState() const override { return "SittingIdle"; }
  bool SubscribesSkipOnWake() const override { return false; }
  void KeepStage(Engine::GameObject* stage) override;
  Engine::Task Opening() override;
  const char* ThrowState() const override { return "ThrowingFork"; }
  Engine::Task BeforeRelease() override;
  Engine::GameObject* HeldProp() const override;
  void BeforeLaunch() override;
  void AfterLaunch() override;
  float HitWait() const override { return ClearWait; }
  void ClosingSteps(bool skip) override;

 private:
  Engine::Ref<BeeController> beeCtrl;
};

}  // namespace Velmora::Game::Bee
