// The driving games' scene driver. The stage's traffic runs from the start;
// the choice panel offers the bonus ride for a rewarded ad (or the normal ride
// on "no thanks"); then the player holds to drive to the road's end. Arrival
// clears, a crash in the normal ride loses, a rewarded skip clears at once.
// The first ending wins: nothing after it starts a second one.
#pragma once

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/taxi/DrivingPlayerCar.h"
#include "game/minigames/taxi/DrivingRules.h"
#include "game/minigames/taxi/DrivingStageMaster.h"
#include "game/result/MoneyBonusObject.h"

namespace Velmora::Game::Driving {

class DrivingEnemyCarEmitter;

class DrivingScene : public GameSceneBase {
 public:
  enum class Ending { None, Arrived, Crashed, Skipped };

  Engine::AssetRef<DrivingStageMaster> stageMaster;
  Engine::Ref<DrivingPlayerCar> playerCarCtrl;
  Engine::Ref<Engine::GameObject> tutorialUI;
  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::GameObject> bonusRoot;
  Engine::Ref<Engine::Button> bonusRewardButton;
  Engine::Ref<Engine::GameObject> bonusNoThanksButton;

  const DrivingRules& Rules() const { return m_rules; }

  void Awake() override;
  void Init(int stage) override;
  void HideInGameUI() override;
  void OnCloseBonusReward(bool rewarded);
  // Starts the ride once; later choices (a second reward, a reward after a decline) are ignored.
  void StartGameWithBonusState(bool isVip);
  void OnResult(bool rewarded);
  void GameClearWithRewardSkip();
  void GameClear();
  Engine::Task GameOver();

  bool IsVip() const { return _isVip; }
  bool IsRewardTap() const { return isRewardTap; }
  bool IsFirstPlay() const { return _isFirstPlay; }
  bool RideStarted() const { return m_started; }
  Ending GetEnding() const { return m_ending; }
  Engine::GameObject* StageObject() const { return m_stage.Get(); }
  // "bonus": the ride taken, "crashed", "money": the coins collected.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<DrivingScene>& f);

 protected:
  explicit DrivingScene(const DrivingRules& rules) : m_rules(rules) {}

 private:
  void Freeze(bool frozen);
  // Claims the ending; false when another came first.
  bool ClaimEnding(Ending ending);
  void RecordStartPose();

  const DrivingRules& m_rules;
  Engine::Ref<Engine::GameObject> m_stage;
  Engine::Ref<DrivingEnemyCarEmitter> m_emitter;
  std::vector<Engine::Ref<Result::MoneyBonusObject>> m_coins;
  Engine::Vector3 startPosition{0.0F, 0.0F, 0.0F};
  Engine::Quaternion startRotation = Engine::QuaternionIdentity();
  float m_startDistance = 0.0F;
  bool _isVip = true;
  bool isRewardTap = false;
  bool _isFirstPlay = false;
  bool m_started = false;
  Ending m_ending = Ending::None;
};

}  // namespace Velmora::Game::Driving
