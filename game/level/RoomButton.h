// The in-game button back to the room, captioned with the level number in the language in force.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora {

class RoomButton final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> roomButton;
  Engine::Ref<Engine::Text> text;

  void Awake() override;

  static void Describe(Engine::Fields<RoomButton>& f) {
    f.Field("roomButton", &RoomButton::roomButton).Field("text", &RoomButton::text);
  }

 private:
  void ShowLevel();
};

}  // namespace Velmora
