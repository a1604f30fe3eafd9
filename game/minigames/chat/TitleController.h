// The title of a chat stage over the conversation, hidden (by its animator's
// "hide" trigger) once the player has sent the first answer.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Velmora::Game::Chat {

class TitleController final : public Engine::Behaviour {
 public:
  static constexpr const char* HideTrigger = "hide";

  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Animator> animator;

  void SetTitle(const std::string& titleKey);
  void Hide();

  static void Describe(Engine::Fields<TitleController>& f) {
    f.Field("label", &TitleController::label).Field("animator", &TitleController::animator);
  }
};

}  // namespace Velmora::Game::Chat
