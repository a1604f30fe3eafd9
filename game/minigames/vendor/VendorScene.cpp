/*
 * Runs the errand as a task that waits in turn for the prompt, the tap and the drink, switching
 * cameras and hints between the waits. Init places the stage's machine and starts that task. The
 * can calls back through OnGameClear or OnGameOver, and the skip ad through OnClearReward. All
 * three endings pass through Decide, which lets just one of them take effect, and GameStart checks
 * the outcome after every wait so that it stops once the level is decided.
 */
#include "game/minigames/vendor/VendorScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/minigames/vendor/Can.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Vendor::VendorScene, "Velmora.Game.Vendor.VendorScene")

namespace Velmora::Game::Vendor {

using namespace Velmora::Engine;

void VendorScene::Describe(Fields<VendorScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &VendorScene::stageMaster)
      .Field("cameraManager", &VendorScene::cameraManager)
      .Field("boyCtrl", &VendorScene::boyCtrl)
      .Field("girlCtrl", &VendorScene::girlCtrl)
      .Field("tapToStartUI", &VendorScene::tapToStartUI)
      .Field("purchaseDrinkUI", &VendorScene::purchaseDrinkUI)
      .Field("balloon", &VendorScene::balloon);
}

void VendorScene::Init(int stage) {
  isFirstPlay = stage == 1 && SaveData::StartLevel() < SaveData::Level();
  // Shrunk to nothing so that GameStart can grow it into view.
  if (RectTransform* bubble = balloon.Get()) bubble->GetTransform().SetLocalScale({0.0F, 0.0F, 0.0F});

  auto master = stageMaster.Get();
  const PrefabRef* row = master ? master->Get(stage) : nullptr;
  // Covers a missing table as well as a stage it does not hold. The opening and the skip are still
  // set up below, only without a machine.
  if (row == nullptr) {
    Log::Error("the vendor stage table '{}' has no stage {} (it has {})", stageMaster.name, stage,
               master ? master->Max() : 0);
  } else {
    // At the template's own pose, without a parent.
    m_stage = Instantiate(*row);
  }

  StartTask(GameStart(), this);

  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnClearReward(rewarded); }).AddTo(*this);
}

void VendorScene::OnClearReward(bool rewarded) {
  // Decide is reached only for an earned skip, so an unrewarded one leaves the level undecided.
  if (rewarded && Decide(Outcome::Clear)) ShowGameClearUI(SkipClearWait);
}

// Tests and sets in one step: the first caller gets true and must show the ending, later callers
// get false and must do nothing.
bool VendorScene::Decide(Outcome outcome) {
  if (m_outcome) return false;
  m_outcome = outcome;
  return true;
}

void VendorScene::SwitchCamera(int number) {
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(number);
}

Task VendorScene::GameStart() {
  SwitchCamera(1);
  // Grows the balloon from zero; the negative x scale leaves it mirrored.
  if (RectTransform* bubble = balloon.Get())
    Tweens::Scale(bubble->GetTransform(), {-1.0F, 1.0F, 1.0F}, BalloonTime)
        .SetDelay(BalloonDelay)
        .SetLink(bubble->GetGameObject());
  if (GameObject* prompt = tapToStartUI.Get()) prompt->SetActive(true);
  co_await Delay(PromptWait);
  // A skip can decide the level during any wait, so each wait is followed by this test before the
  // scene is touched again.
  if (m_outcome) co_return;

  if (GameObject* prompt = tapToStartUI.Get()) {
    auto tapped = OnPointerClickAsObservable(*prompt);
    co_await First(tapped);
  } else {
    Log::Error("the vendor scene has no tapToStartUI: the choice opens at once");
  }
  if (m_outcome) co_return;
  if (GameObject* prompt = tapToStartUI.Get()) prompt->SetActive(false);
  if (RectTransform* bubble = balloon.Get()) bubble->GetGameObject().SetActive(false);
  co_await Delay(0.0F);
  if (m_outcome) co_return;

  if (GameObject* hint = purchaseDrinkUI.Get()) hint->SetActive(true);
  // From here on Can::DropDown accepts a press.
  drinkButtonIsActive = true;
  SwitchCamera(2);
  // The outcome is part of the condition so that a skip ends the wait even when no drink is ever
  // pressed.
  const auto chosen = [this] { return pressedDrinkButton || m_outcome.has_value(); };
  co_await WaitUntil(chosen);
  if (m_outcome) co_return;

  HideInGameUI();
  // The hint has done its work once a drink is chosen.
  if (GameObject* hint = purchaseDrinkUI.Get()) hint->SetActive(false);
  SwitchCamera(3);
  // 2.7 s is the can's fall delay, fall and coming out (1.0 + 1.0 + 0.7), so camera 4 takes over
  // as the pause before the hand-over begins.
  co_await Delay(CanCameraTime);
  if (m_outcome) co_return;
  SwitchCamera(4);
}

void VendorScene::OnGameClear() { StartTask(GameClear(), this); }
void VendorScene::OnGameOver() { StartTask(GameOver(), this); }

// Deciding comes first: if a skip won while the can was still moving, neither the camera nor the
// girl's face changes.
Task VendorScene::GameClear() {
  if (!Decide(Outcome::Clear)) co_return;
  SwitchCamera(4);
  co_await Delay(EndingWait);
  ShowGameClearUI(ClearWait);
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
  }
}

Task VendorScene::GameOver() {
  if (!Decide(Outcome::Over)) co_return;
  SwitchCamera(4);
  co_await Delay(EndingWait);
  ShowGameOverUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
  }
}

Json VendorScene::StageFacts() const {
  Json can = nullptr;
  // Inactive children are searched too. The value stays null until a can has dropped; with several
  // dropped cans the last one found would be given.
  if (GameObject* stage = m_stage.Get())
    for (Can* each : stage->GetComponentsInChildren<Can>(true))
      if (auto color = each->DroppedColor()) can = ToString(*color);
  return {{"can", can}};
}

}  // namespace Velmora::Game::Vendor
