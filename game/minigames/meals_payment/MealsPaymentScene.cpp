/*
 * Runs one payment stage as a single task: Init starts GameLogic, which shows the code, moves the
 * camera, starts the card and then waits for the keypad's first check. That check and a rewarded
 * skip both go through Decide, which stores only the first outcome, so whichever comes second
 * leaves without showing a result. References to scene objects may be unset and are tested before
 * use.
 */
#include "game/minigames/meals_payment/MealsPaymentScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::MealsPayment::Scripts::MealsPaymentScene,
                           "Velmora.Game.MealsPayment.Scripts.MealsPaymentScene")

namespace Velmora::Game::MealsPayment::Scripts {

using namespace Velmora::Engine;

void MealsPaymentScene::Describe(Fields<MealsPaymentScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("cameraManager", &MealsPaymentScene::cameraManager)
      .Field("swipeUI", &MealsPaymentScene::swipeUI)
      .Field("tapToStartUI", &MealsPaymentScene::tapToStartUI)
      .Field("purpose", &MealsPaymentScene::purpose)
      .Field("secretText", &MealsPaymentScene::secretText)
      .Field("pass", &MealsPaymentScene::pass)
      .Field("girlCtrl", &MealsPaymentScene::girlCtrl)
      .Field("_cardSwipe", &MealsPaymentScene::_cardSwipe)
      .Field("secrets", &MealsPaymentScene::secrets);
}

void MealsPaymentScene::Init(int stage) {
  // Both conditions must hold: on stage 1 a StartLevel of 4 with a Level of 5 gives true, while 5
  // and 5 gives false.
  _isFirstPlay = stage == 1 && SaveData::StartLevel() < SaveData::Level();
  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnClearReward(rewarded); }).AddTo(*this);
  StartTask(GameLogic(stage), this);
}

// Returns true only to the caller whose outcome was stored; that caller alone may go on to show a
// result screen.
bool MealsPaymentScene::Decide(Outcome outcome) {
  if (m_outcome) return false;
  m_outcome = outcome;
  // The first result decides: later keys type nothing.
  if (Button_passwordTest* keypad = pass.Get()) keypad->Lock();
  return true;
}

void MealsPaymentScene::OnClearReward(bool rewarded) {
  // `rewarded` is tested first because Decide has side effects: calling it for an unearned skip
  // would lock the keypad and settle the level.
  if (rewarded && Decide(Outcome::Clear)) ShowGameClearUI(SkipClearWait);
}

void MealsPaymentScene::SwitchCamera(int number) {
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(number);
}

Task MealsPaymentScene::GameLogic(int stage) {
  // Stages count from 1 and `secrets` from 0: with three codes, stage 3 reads secrets[2], while
  // stages 0 and 4 are unknown and leave the code empty.
  const bool known = stage >= 1 && stage <= static_cast<int>(secrets.size());
  const std::string code = known ? secrets[static_cast<size_t>(stage - 1)] : std::string();
  if (!known)
    Log::Error("the payment scene has no code for stage {} (it has {}): the keypad stays locked", stage,
               secrets.size());
  if (Text* line = secretText.Get()) {
    const auto texts = LocalizeTextMaster::Instance();
    const std::string format = texts ? texts->Get(PromptKey) : std::string();
    line->SetText(format.empty() ? "Pay the Price!\n Push: " + code + " and Enter"
                                 : LocalizeTextMaster::Format(format, code));
  }
  SwitchCamera(1);
  if (GameObject* prompt = tapToStartUI.Get()) prompt->SetActive(false);
  if (GameObject* banner = purpose.Get()) banner->SetActive(true);
  co_await Delay(IntroWait);
  SwitchCamera(3);
  co_await Delay(CardWait);

  if (CardSwipe* card = _cardSwipe.Get()) card->StartMove();
  if (GameObject* hint = swipeUI.Get()) hint->SetActive(false);
  Button_passwordTest* keypad = pass.Get();
  if (keypad == nullptr) {
    Log::Error("the payment scene has no keypad: only a skip ends the level");
    co_return;
  }
  // A skip can land during the 1.9 s of waits above; the keypad must not be given a code once
  // Decide has locked it.
  if (!known || m_outcome) co_return;
  keypad->SetPass(code);

  auto results = keypad->OnCorrectAsObservable();
  const bool correct = co_await First(results);
  // Decided before the result wait, so a skip arriving within those 1.5 s finds the outcome taken
  // and cannot turn a loss into a clear.
  if (!Decide(correct ? Outcome::Clear : Outcome::Over)) co_return;
  co_await Delay(ResultWait);

  if (correct) {
    if (GameObject* banner = purpose.Get()) banner->SetActive(false);
    if (GirlController* girl = girlCtrl.Get()) {
      girl->SetFace(FaceType::Smile);
      girl->SetHeartEffect(true, false);
    }
    SwitchCamera(4);
    ShowGameClearUI(ClearWait);
  } else {
    ShowGameOverUI();
  }
}

Json MealsPaymentScene::StageFacts() const {
  const Button_passwordTest* keypad = pass.Get();
  return {{"display", keypad != nullptr ? keypad->Display() : std::string()}};
}

}  // namespace Velmora::Game::MealsPayment::Scripts
