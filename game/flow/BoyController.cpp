/*
 * Passes the getter of the saved boy skin, not its current value, to ShowSavedSkin at start.
 */
#include "game/flow/BoyController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::BoyController, "BoyController")

namespace Velmora::Game {

void BoyController::Start() { ShowSavedSkin(&SaveData::BoySkin); }

}  // namespace Velmora::Game
