/*
 * Hands the saved boy skin's getter to ModelController, which reads it once or keeps following it.
 */
#include "game/characters/BoyController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::BoyController, "BoyController")

namespace Velmora::Game {

void BoyController::Start() { ShowSavedSkin(&SaveData::BoySkin); }

}  // namespace Velmora::Game
