// game/minigames/can_bee/: the two throwing games on the shared projectile:
// the can into the bin (Can) and the fork at the bee (Bee).
//
// What the can and the bee scenes share: after the opening the player taps to
// start, the boy plays his throw, and at his clip's release the projectile
// flies off with the camera riding behind it while the player steers it.
// Its first contact decides: a hit clears the level, a miss loses it. While
// the player's skip ad is pending the flight hangs still; an ad that fails,
// closes early or is not ready lets it fly on; a rewarded one clears.
//
// One ending per play: the first of the hit, the miss and a rewarded skip
// wins. A skip rewarded before the release stops the throw (no projectile is
// launched after it); anything after the first ending is ignored.
//
// CanScene and BeeScene fill in the differences: the idle state, what the
// stage keeps, the opening, the throw, the launch and the closing steps.
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/task/Task.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/projectile/BulletController.h"
#include "game/minigames/projectile/PendingSkipAd.h"
#include "game/minigames/projectile/ShootingBoyController.h"
#include "game/tables/StageMaster.h"

namespace Velmora::Game {

class ThrowingScene : public GameSceneBase {
 public:
  static constexpr int CoupleCamera = 1;
  static constexpr int AimCamera = 2;
  static constexpr int FlightCamera = 3;
  static constexpr float ClearUIWait = 1.7F;
  static constexpr float GameOverWait = 0.5F;

  // How the play ended.
  enum class Ending { None, Hit, Miss, Skip };

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<ShootingBoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<BulletController> bulletCtrl;
  Engine::Ref<Engine::GameObject> tapToStartUI;
  Engine::Ref<Engine::GameObject> swipeUI;

  void Awake() override;
  void Init(int stage) override;
  void HideInGameUI() override;
  // A tap on skip has asked for an ad: the flight hangs until it answers.
  void OnSkipTapped();
  // The skip ad's answer: rewarded, the rewarded-skip ending; otherwise the flight goes on.
  void OnResult(bool rewarded);

  Ending GetEnding() const { return m_ending; }
  bool IsFirstPlay() const { return isFirstPlay; }
  bool IsRewardTap() const { return isRewardTap; }
  // The stage played (stage 1 when the level asked for one outside the table).
  int Stage() const { return m_stage; }
  // {"ending": "hit" | "miss" | "skip" | "none", "touched": the name of what the projectile met first}.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<ThrowingScene>& f);

 protected:
  // The scene's name in log lines ("can", "bee").
  virtual const char* GameName() const = 0;
  // The boy's state at every skin load, and what follows it.
  virtual const char* IdleState() const = 0;
  virtual void OnIdle() {}
  // Whether the skip button's subscriptions are made as the scene wakes (else in Init).
  virtual bool SubscribesSkipOnWake() const = 0;
  // Keeps what the scene needs of the stage just built (null when it could not be built).
  virtual void KeepStage(Engine::GameObject* stage) = 0;
  virtual Engine::Task Opening() = 0;
  virtual const char* ThrowState() const = 0;
  // Before the release is awaited (the bee game takes the fork at the pick).
  virtual Engine::Task BeforeRelease();
  // The prop in his hand, hidden at the release.
  virtual Engine::GameObject* HeldProp() const = 0;
  virtual void BeforeLaunch() {}
  virtual void AfterLaunch() {}
  virtual float HitWait() const = 0;
  // The closing steps of every ending; `skip` for the rewarded skip.
  virtual void ClosingSteps(bool skip) = 0;

  Engine::Task GameStart();
  Engine::Task GameClear();
  Engine::Task GameOver();
  // The rewarded-skip ending (once).
  void RewardedSkip();
  // The first ending wins: false (and nothing happens) when one was taken before.
  bool TakeEnding(Ending ending);
  bool Ended() const { return m_ending != Ending::None || HasEnded(); }
  void SwitchCamera(int number);

 private:
  void SubscribeSkip();
  void OnContact(Engine::Collider* other, bool hit);
  void ShowClearFaces();

  bool isFirstPlay = false;
  bool isRewardTap = false;
  bool m_skipSubscribed = false;
  PendingSkipAd m_skipAd;
  int m_stage = 0;
  Ending m_ending = Ending::None;
  std::string m_touched;
};

}  // namespace Velmora::Game
