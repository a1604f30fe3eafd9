// The flower date. After a tap to start the camera moves to a row of flowers
// above a pot; the player drags one of them into the pot. The flower she
// wished for (tagged "CorrectFlower") clears the level, any other loses it.
// After a clear the room decoration "04" is offered for a rewarded video,
// unless it is owned already, before the level is over.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/rx/Subject.h"
#include "engine/task/TaskSystem.h"
#include "engine/ui/Button.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/pick_flower/FlowerController.h"
#include "game/minigames/pick_flower/StageMaster.h"

namespace Velmora::Game::PickFlower {

class PickFlowerScene final : public GameSceneBase {
 public:
  // The width of the flower row, in world units.
  static constexpr float PlanterWidth = 2.0F;
  static constexpr float StartWait = 0.5F;
  static constexpr float PotWait = 0.5F;
  static constexpr float ClearCameraWait = 0.5F;
  static constexpr float GameOverWait = 1.0F;
  static constexpr float ClearWait = 1.7F;
  static constexpr int FlowerCamera = 2;
  static constexpr int ResultCamera = 3;
  // The decoration offered after a clear.
  static constexpr const char* RewardInterior = "04";

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraMgr;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<Engine::GameObject> pot;
  Engine::Ref<Engine::Transform> flowerRoot;
  Engine::Ref<Engine::GameObject> tapToStartUI;
  Engine::Ref<Engine::GameObject> balloonUI;
  Engine::Ref<Engine::GameObject> tutorialUI;
  Engine::Ref<Engine::GameObject> flowerClaimUI;
  Engine::Ref<Engine::GameObject> flowerClaimedUI;
  Engine::Ref<Engine::Button> flowerClaimButton;
  Engine::Ref<Engine::GameObject> noThanksLabel;

  // The local x of flower i of n: evenly spaced across the row, centred.
  static float FlowerX(int index, int count) {
    return PlanterWidth / static_cast<float>(count + 1) * static_cast<float>(index + 1) - PlanterWidth * 0.5F;
  }

  // Stage 1 played for the first time (the level has not been entered before): the drag hint shows.
  static bool IsFirstPlayOf(int stage);

  void Awake() override;
  void Init(int stage) override;
  void SetupFlowers(int stage);
  void HideInGameUI() override;
  // Heard by the game flow: the level's end once the decoration offer is dealt with, once.
  Engine::Observable<bool> OnGameFinishAsObservable() override;
  Engine::Json StageFacts() const override;

  void OnGameSkip();
  void OnResultFinish(bool cleared);
  void OnFlowerClaimButtonClick();

  FlowerController* CorrectFlower() const { return correctFlower.Get(); }
  const std::vector<Engine::Ref<FlowerController>>& Flowers() const { return m_flowers; }
  // A flower has been planted or the level skipped: nothing else may end it.
  bool IsDecided() const { return m_decided; }
  bool IsFirstPlay() const { return m_firstPlay; }

  static void Describe(Engine::Fields<PickFlowerScene>& f);

 private:
  Engine::Task GameStartRoutine(bool isFirstPlay);
  Engine::Task GameClearRoutine();
  Engine::Task GameOverRoutine();
  // Ends the play: no flower moves any more and the start routine stops. False when it had ended already.
  bool Decide();
  void Finish(bool cleared);

  Engine::Subject<bool> onGameFinish;
  Engine::Ref<FlowerController> correctFlower;
  std::vector<Engine::Ref<FlowerController>> m_flowers;
  std::string m_planted;
  Engine::TaskHandle gameStartRoutine;
  bool m_firstPlay = false;
  bool m_decided = false;
  bool m_finished = false;
  bool m_claimed = false;
  bool m_offerShown = false;
};

}  // namespace Velmora::Game::PickFlower
