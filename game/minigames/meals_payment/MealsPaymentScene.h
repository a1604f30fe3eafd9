// Paying for the meal: the screen says which code to push, the card goes
// through the terminal by itself, and the player types the code on the 3D
// keypad and presses enter. The first check decides the level 1.5 s later:
// the right code clears it, a wrong one loses it, and the keypad takes no
// more keys. A rewarded skip clears the level while it is undecided.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "game/characters/GirlController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/meals_payment/Button_passwordTest.h"
#include "game/minigames/meals_payment/CardSwipe.h"

namespace Velmora::Game::MealsPayment::Scripts {

class MealsPaymentScene final : public GameSceneBase {
 public:
  enum class Outcome { Clear, Over };

  static constexpr const char* SceneName = "MealsPayment";
  static constexpr const char* PromptKey = "MEALS_PROMPT";
  static constexpr float IntroWait = 0.8F;
  static constexpr float CardWait = 1.1F;
  static constexpr float ResultWait = 1.5F;
  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;

  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::GameObject> swipeUI;
  Engine::Ref<Engine::GameObject> tapToStartUI;
  Engine::Ref<Engine::GameObject> purpose;
  Engine::Ref<Engine::Text> secretText;
  Engine::Ref<Button_passwordTest> pass;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<CardSwipe> _cardSwipe;
  std::vector<std::string> secrets;

  void Init(int stage) override;
  Engine::Task GameLogic(int stage);
  // The skip ad's outcome: an earned skip clears the level unless it is decided.
  void OnClearReward(bool rewarded);

  std::optional<Outcome> GetOutcome() const { return m_outcome; }
  bool IsFirstPlay() const { return _isFirstPlay; }
  // "display": the keypad's display at the end ("CONFIRMED", "incorrect", the digits typed).
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<MealsPaymentScene>& f);

 private:
  bool Decide(Outcome outcome);
  void SwitchCamera(int number);

  bool _isFirstPlay = false;
  std::optional<Outcome> m_outcome;
};

}  // namespace Velmora::Game::MealsPayment::Scripts
