// The payment terminal's keypad: nine digit keys (key k types k), an enter
// key and a clear key, each a 3D push button whose pushes come to `button`,
// and a 3D text display. Once the scene has set the code (SetPass) the keys
// type; enter (or, without an enter key, the last digit) starts the check,
// whose result goes out on OnCorrectAsObservable: the right code shows
// "CONFIRMED" blinking for ever and locks the keypad, a wrong one shows
// "incorrect" and makes the girl angry.
#pragma once

#include <array>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/ui/PushButton3D.h"
#include "engine/ui/TextMesh.h"
#include "game/characters/GirlController.h"

namespace Velmora::Game::MealsPayment::Scripts {

class Button_passwordTest final : public Engine::Behaviour {
 public:
  static constexpr float AutoSubmitWait = 0.5F;
  static constexpr float BlinkTime = 0.3F;
  static constexpr const char* Confirmed = "CONFIRMED";
  static constexpr const char* Incorrect = "incorrect";

  std::string secret;
  bool debug = false;
  Engine::Ref<Engine::GameObject> button1, button2, button3, button4, button5, button6, button7, button8, button9;
  Engine::Ref<Engine::GameObject> generalButton;
  Engine::Ref<Engine::GameObject> cancelButton;
  Engine::Ref<Engine::TextMesh> text;
  Engine::Ref<GirlController> girlCtrl;

  // Fills `buttons`, reports missing keys and listens to every key.
  void Awake() override;
  void OnDestroy() override { _correctSubject.OnCompleted(); }

  void SetPass(const std::string& pass);
  // The keypad takes no more keys (the scene's level is decided).
  void Lock() { _isSelectable = false; }
  bool IsSelectable() const { return _isSelectable; }
  Engine::Observable<bool> OnCorrectAsObservable() const { return _correctSubject.AsObservable(); }

  // A key's push: its object (the state is not used).
  void button(const Engine::PushButton3D::Push& message);
  // Pads `secret` to four characters and compares the entry with it.
  bool testSecret();
  Engine::Task animInformer();
  void informerUpdate(int length, const std::string& symbol);
  void showElements() {}

  const std::string& Entry() const { return nSecret; }
  bool IsChecking() const { return iWait; }
  std::string Display() const;

  static void Describe(Engine::Fields<Button_passwordTest>& f);

 private:
  std::array<Engine::Ref<Engine::GameObject>, 9> buttons;
  bool iWait = false;
  std::string nSecret;
  bool _isSelectable = false;
  Engine::Subject<bool> _correctSubject;
  std::string _textString;
};

}  // namespace Velmora::Game::MealsPayment::Scripts
