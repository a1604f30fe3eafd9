// Content check of the payment errand for `velmora validate`, and its stage
// count for the level table: every stage's code can be typed (four digits
// from 1 to 9: an empty, short, long or zero-holding code cannot be
// matched), the keypad has its eleven keys, its display and its girl, and the
// card can play its "Move" over a swipe range that is not 0.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PushButton3D.h"
#include "game/common/SceneSandbox.h"
#include "game/minigames/meals_payment/MealsPaymentScene.h"
#include "game/minigames/meals_payment/SecretCode.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Game::MealsPayment::Scripts {

namespace {

using Engine::LoadReport;

// Calls `look` with the scene behaviour of the shipped scene built in a sandbox; false when there is none.
template <class F>
bool WithScene(F look) {
  return WithSandboxScene<MealsPaymentScene>(MealsPaymentScene::SceneName, look);
}

void CheckScene(const MealsPaymentScene& scene, LoadReport& report) {
  const std::string file =
      Engine::AssetDatabase::Find(Engine::AssetKind::Scene, MealsPaymentScene::SceneName)->string();
  auto problem = [&](const std::string& object, const std::string& component, const std::string& field,
                     const std::string& message) {
    report.Add({file, object, component, field, message});
  };
  const std::string self = scene.Name();
  if (scene.secrets.empty()) problem(self, "MealsPaymentScene", "secrets", "no stage has a code");
  for (size_t i = 0; i < scene.secrets.size(); ++i)
    if (auto reason = UnmatchableReason(scene.secrets[i]))
      problem(self, "MealsPaymentScene", "secrets", "stage " + std::to_string(i + 1) + " cannot be won: " + *reason);

  const Button_passwordTest* keypad = scene.pass.Get();
  if (keypad == nullptr) {
    problem(self, "MealsPaymentScene", "pass", "no keypad to type the code on");
  } else {
    const std::string pad = keypad->Name();
    const std::pair<const char*, const Engine::Ref<Engine::GameObject>*> keys[] = {
        {"button1", &keypad->button1},          {"button2", &keypad->button2},
        {"button3", &keypad->button3},          {"button4", &keypad->button4},
        {"button5", &keypad->button5},          {"button6", &keypad->button6},
        {"button7", &keypad->button7},          {"button8", &keypad->button8},
        {"button9", &keypad->button9},          {"generalButton", &keypad->generalButton},
        {"cancelButton", &keypad->cancelButton}};
    for (const auto& [field, key] : keys) {
      const Engine::GameObject* object = key->Get();
      if (object == nullptr)
        problem(pad, "Button_passwordTest", field, "the key is missing");
      else if (object->GetComponent<Engine::PushButton3D>() == nullptr)
        problem(pad, "Button_passwordTest", field, "the key '" + object->Name() + "' has no PushButton3D");
    }
    if (keypad->text.Get() == nullptr) problem(pad, "Button_passwordTest", "text", "the keypad has no display");
    if (keypad->girlCtrl.Get() == nullptr)
      problem(pad, "Button_passwordTest", "girlCtrl", "no girl to show her anger at a wrong code");
  }

  const CardSwipe* card = scene._cardSwipe.Get();
  if (card == nullptr) {
    problem(self, "MealsPaymentScene", "_cardSwipe", "no card to go through the terminal");
  } else {
    const Engine::Animator* animator = card->animator.Get();
    if (animator == nullptr || animator->Controller() == nullptr ||
        animator->Controller()->FindState(CardSwipe::MoveState) < 0)
      problem(card->Name(), "CardSwipe", "animator", "the card's animator has no state 'Move'");
    if (card->moveRange == 0.0F)
      problem(card->Name(), "CardSwipe", "moveRange", "a swipe range of 0 cannot be measured");
  }
}

void CheckMealsPayment(LoadReport& report) {
  WithScene([&report](const MealsPaymentScene& scene) { CheckScene(scene, report); });
}

}  // namespace

}  // namespace Velmora::Game::MealsPayment::Scripts

VELMORA_REGISTER_VALIDATION("meals_payment.scene", Velmora::Game::MealsPayment::Scripts::CheckMealsPayment)

// A stage of the payment errand is a code of the scene's `secrets`.
VELMORA_REGISTER_LEVEL_STAGES("MealsPayment", []() -> std::optional<int> {
  std::optional<int> count;
  Velmora::Game::MealsPayment::Scripts::WithScene(
      [&count](const Velmora::Game::MealsPayment::Scripts::MealsPaymentScene& scene) {
        count = static_cast<int>(scene.secrets.size());
      });
  return count;
})
