/*
 * Collects key pushes into the entry `nSecret` and checks it against `secret`. Awake subscribes
 * the keys to `button`, which ignores them until SetPass supplies a code. `button` edits the entry
 * and starts `animInformer`, which compares, shows the verdict and sends it out through
 * `_correctSubject`. Two flags gate the input: `_isSelectable` drops pushes altogether, while
 * `iWait`, held during a check, stops further digits and a second check.
 */
#include "game/minigames/meals_payment/Button_passwordTest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/minigames/meals_payment/SecretCode.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::MealsPayment::Scripts::Button_passwordTest,
                           "Velmora.Game.MealsPayment.Scripts.Button_passwordTest")

namespace Velmora::Game::MealsPayment::Scripts {

using namespace Velmora::Engine;

void Button_passwordTest::Describe(Fields<Button_passwordTest>& f) {
  f.Field("secret", &Button_passwordTest::secret)
      .Field("debug", &Button_passwordTest::debug)
      .Field("button1", &Button_passwordTest::button1)
      .Field("button2", &Button_passwordTest::button2)
      .Field("button3", &Button_passwordTest::button3)
      .Field("button4", &Button_passwordTest::button4)
      .Field("button5", &Button_passwordTest::button5)
      .Field("button6", &Button_passwordTest::button6)
      .Field("button7", &Button_passwordTest::button7)
      .Field("button8", &Button_passwordTest::button8)
      .Field("button9", &Button_passwordTest::button9)
      .Field("generalButton", &Button_passwordTest::generalButton)
      .Field("cancelButton", &Button_passwordTest::cancelButton)
      .Field("text", &Button_passwordTest::text)
      .Field("girlCtrl", &Button_passwordTest::girlCtrl);
}

void Button_passwordTest::Awake() {
  // The order here decides what each key types: the key at index k gives the digit k + 1, so
  // swapping two entries swaps their digits.
  const std::array<Ref<GameObject>*, 9> fields{&button1, &button2, &button3, &button4, &button5,
                                               &button6, &button7, &button8, &button9};
  for (size_t k = 0; k < fields.size(); ++k) {
    buttons[k] = *fields[k];
    if (!buttons[k]) Log::Error("{} : button{} == Null", Name(), k + 1);
  }
  if (!generalButton) Log::Error("{} : General Button == Null", Name());

  // Every key's pushes come here.
  std::vector<Ref<GameObject>> keys(buttons.begin(), buttons.end());
  keys.push_back(generalButton);
  // A missing clear key is not reported; the loop below just skips the null reference.
  keys.push_back(cancelButton);
  for (const Ref<GameObject>& key : keys) {
    GameObject* object = key.Get();
    if (object == nullptr) continue;
    auto* push = object->GetComponent<PushButton3D>();
    if (push == nullptr) {
      Log::Error("{} : the key '{}' has no PushButton3D and types nothing", Name(), object->Name());
      continue;
    }
    // The handler captures `this`, so AddTo ties the subscription to this component's lifetime.
    push->OnPushedAsObservable().Subscribe([this](const PushButton3D::Push& message) { button(message); }).AddTo(*this);
  }
}

void Button_passwordTest::SetPass(const std::string& pass) {
  secret = pass;
  _isSelectable = true;
}

bool Button_passwordTest::testSecret() {
  secret = PadSecret(secret);
  return secret == nSecret;
}

std::string Button_passwordTest::Display() const {
  const TextMesh* display = text.Get();
  return display != nullptr ? display->GetText() : std::string();
}

void Button_passwordTest::informerUpdate(int /*length*/, const std::string& /*symbol*/) {
  if (TextMesh* display = text.Get()) display->SetText(nSecret);
}

void Button_passwordTest::button(const PushButton3D::Push& message) {
  if (!_isSelectable) return;
  // Padding comes first because the length tests below and the comparison in `animInformer` both
  // use `secret` as it stands.
  secret = PadSecret(secret);
  GameObject* g = message.key.Get();
  const bool hasEnter = static_cast<bool>(generalButton);

  // During a check the enter key fails this test and falls through to the `iWait` branch below,
  // which only gives the haptic tap.
  if (g != nullptr && g == generalButton.Get() && !iWait) {
    StartTask(animInformer(), this);
    HapticManager::ImpactMedium();
    return;
  }
  if (g != nullptr && g == cancelButton.Get()) {
    nSecret.clear();
    if (TextMesh* display = text.Get()) display->SetText("");
    HapticManager::ImpactMedium();
    return;
  }
  // A full entry takes no more digits: with the code "1234" a fifth digit changes nothing.
  if (nSecret.size() >= secret.size() || iWait) {
    HapticManager::ImpactMedium();
    return;
  }
  for (size_t k = 0; k < buttons.size(); ++k) {
    if (g == nullptr || buttons[k].Get() != g) continue;
    // Index 0 gives '1' and index 8 gives '9'; no key types a zero.
    nSecret += static_cast<char>('1' + k);
    informerUpdate(static_cast<int>(nSecret.size()), "*");
    break;
  }
  if (!hasEnter && nSecret.size() == secret.size() && !iWait) StartTask(animInformer(), this);
  HapticManager::ImpactMedium();
}

Task Button_passwordTest::animInformer() {
  iWait = true;
  // Without an enter key the last digit starts the check, so this wait leaves it readable before
  // the verdict replaces it.
  if (!generalButton) co_await Delay(AutoSubmitWait);
  bool correct = false;
  if (nSecret == secret) {
    // Locked before the result goes out, so subscribers already find the keypad closed.
    _isSelectable = false;
    if (TextMesh* display = text.Get()) {
      display->SetText(Confirmed);
      Tweens::Fade(*display, 0.0F, BlinkTime).SetEase(Ease::InOutElastic).SetLoops(-1, LoopType::Yoyo);
    }
    correct = true;
  } else {
    if (TextMesh* display = text.Get()) display->SetText(Incorrect);
    if (GirlController* girl = girlCtrl.Get())
      girl->SetAngryEffect(true);
    else
      Log::Error("{} : no girl to show her anger", Name());
  }
  // Subscribers run before the reset below, so Entry() still returns what was typed and
  // IsChecking() is still true.
  _correctSubject.OnNext(correct);
  iWait = false;
  // The display is left alone: "incorrect" stays until the next digit or the clear key rewrites
  // it.
  nSecret.clear();
}

}  // namespace Velmora::Game::MealsPayment::Scripts
