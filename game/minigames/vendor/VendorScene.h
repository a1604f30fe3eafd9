// The vending machine errand: a balloon says which drink she wants, the
// player taps to start, then presses one of the machine's drink buttons;
// the can drops, comes out and is handed over, and about 3.9 s after the
// press the blue drink clears the level and any other loses it. A rewarded
// skip clears it at any time. The first outcome wins: after it, skips, the
// can's ending and the buttons do nothing and the opening stops.
#pragma once

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/vendor/StageMaster.h"

namespace Velmora::Game::Vendor {

class VendorScene final : public GameSceneBase {
 public:
  enum class Outcome { Clear, Over };

  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;
  static constexpr float BalloonDelay = 0.2F;
  static constexpr float BalloonTime = 0.5F;
  static constexpr float PromptWait = 0.2F;
  static constexpr float CanCameraTime = 2.7F;
  static constexpr float EndingWait = 0.5F;

  Engine::AssetRef<StageMaster> stageMaster;
  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<BoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<Engine::GameObject> tapToStartUI;
  Engine::Ref<Engine::GameObject> purchaseDrinkUI;
  Engine::Ref<Engine::RectTransform> balloon;

  void Init(int stage) override;
  Engine::Task GameStart();
  Engine::Task GameClear();
  Engine::Task GameOver();
  void OnGameClear();
  void OnGameOver();
  // The skip ad's outcome (OnClearRewardAsObservable): an earned skip clears the level unless it is decided.
  void OnClearReward(bool rewarded);

  // The machine takes a press (the choice is on and nothing has ended the level).
  bool DrinkButtonIsActive() const { return drinkButtonIsActive && !m_outcome; }
  bool PressedDrinkButton() const { return pressedDrinkButton; }
  void SetPressedDrinkButton(bool pressed) { pressedDrinkButton = pressed; }
  bool IsFirstPlay() const { return isFirstPlay; }
  // How the level ended, first come first served; nothing while it is undecided.
  std::optional<Outcome> GetOutcome() const { return m_outcome; }
  Engine::GameObject* GetStage() const { return m_stage.Get(); }

  // "can": the drink that dropped (its colour's name), null before a press.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<VendorScene>& f);

 private:
  // Takes the outcome when none has been taken yet; false when the level was already decided.
  bool Decide(Outcome outcome);
  void SwitchCamera(int number);

  bool drinkButtonIsActive = false;
  bool pressedDrinkButton = false;
  bool isFirstPlay = false;
  std::optional<Outcome> m_outcome;
  Engine::Ref<Engine::GameObject> m_stage;
};

}  // namespace Velmora::Game::Vendor
