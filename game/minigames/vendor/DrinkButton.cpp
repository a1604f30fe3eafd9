/*
 * Passes a click on to the can together with this button's colour. Can::DropDown decides whether
 * the press counts, and it informs the scene.
 */
#include "game/minigames/vendor/DrinkButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Vendor::DrinkButton, "Velmora.Game.Vendor.DrinkButton")

namespace Velmora::Game::Vendor {

void DrinkButton::OnPointerClick(Engine::PointerEventData& /*eventData*/) { Press(); }

void DrinkButton::Press() {
  // Felt on every press, even one that the can then ignores.
  HapticManager::ImpactMedium();
  Can* target = can.Get();
  if (target == nullptr) {
    Engine::Log::Error("the drink button '{}' has no can to drop", Name());
    return;
  }
  target->DropDown(canColor);
}

}  // namespace Velmora::Game::Vendor
