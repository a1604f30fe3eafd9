// An answer button of the conversation games: its text, whether it can be
// pressed, and the right-answer or wrong-answer mark after the choice.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora {

class MessageButton final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::GameObject> good;
  Engine::Ref<Engine::GameObject> bad;

  void SetActive(bool active) { GetGameObject().SetActive(active); }
  void SetInteractable(bool interactable);
  void SetMessage(const std::string& messageKey);
  void SetResult(bool isGood);
  void ResetResult();
  Engine::Observable<Engine::Unit> OnClickAsObservable() const;

  static void Describe(Engine::Fields<MessageButton>& f) {
    f.Field("button", &MessageButton::button)
        .Field("label", &MessageButton::label)
        .Field("good", &MessageButton::good)
        .Field("bad", &MessageButton::bad);
  }
};

}  // namespace Velmora
