// The component types of TaxiToPark.
#include "game/minigames/taxi/TaxiToParkEnemyCarController.h"
#include "game/minigames/taxi/TaxiToParkEnemyCarEmitter.h"
#include "game/minigames/taxi/TaxiToParkPlayerCarController.h"
#include "game/minigames/taxi/TaxiToParkScene.h"

#include "engine/assets/ComponentRegistry.h"

// Both games name their car and emitter classes alike, so the "TaxiToPark." prefix keeps these
// entries apart from Taxi's. It also matches the scene name in the rules, which validation
// messages use.
VELMORA_REGISTER_COMPONENT(Velmora::Game::TaxiToPark::TaxiToParkScene, "TaxiToParkScene")
VELMORA_REGISTER_COMPONENT(Velmora::Game::TaxiToPark::PlayerCarController, "TaxiToPark.PlayerCarController")
VELMORA_REGISTER_COMPONENT(Velmora::Game::TaxiToPark::EnemyCarController, "TaxiToPark.EnemyCarController")
VELMORA_REGISTER_COMPONENT(Velmora::Game::TaxiToPark::EnemyCarEmitter, "TaxiToPark.EnemyCarEmitter")
