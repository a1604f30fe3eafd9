// A drink button of the vending machine: a click gives a haptic and asks the
// machine's can to drop as this button's drink (the can ignores presses out
// of the choice and after the first).
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/minigames/vendor/Can.h"

namespace Velmora::Game::Vendor {

class DrinkButton final : public Engine::Behaviour,
                          public Engine::IPointerClickHandler,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
 public:
  Engine::Ref<Can> can;
  CanColor canColor = CanColor::Blue;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerDown(Engine::PointerEventData& /*eventData*/) override {}
  void OnPointerUp(Engine::PointerEventData& /*eventData*/) override {}
  // What a click does.
  void Press();

  static void Describe(Engine::Fields<DrinkButton>& f) {
    f.Field("can", &DrinkButton::can).Field("canColor", &DrinkButton::canColor);
  }
};

}  // namespace Velmora::Game::Vendor
