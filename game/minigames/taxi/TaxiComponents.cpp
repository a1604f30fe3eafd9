// The component types of Taxi.
#include "game/minigames/taxi/TaxiEnemyCarController.h"
#include "game/minigames/taxi/TaxiEnemyCarEmitter.h"
#include "game/minigames/taxi/TaxiPlayerCarController.h"
#include "game/minigames/taxi/TaxiScene.h"

#include "engine/assets/ComponentRegistry.h"

// These strings are separate from the class names. The driving validation builds
// "Taxi.EnemyCarEmitter" from the rules' scene name for its messages, so keep the prefix equal to
// that scene name.
VELMORA_REGISTER_COMPONENT(Velmora::Game::Taxi::TaxiScene, "TaxiScene")
VELMORA_REGISTER_COMPONENT(Velmora::Game::Taxi::PlayerCarController, "Taxi.PlayerCarController")
VELMORA_REGISTER_COMPONENT(Velmora::Game::Taxi::EnemyCarController, "Taxi.EnemyCarController")
VELMORA_REGISTER_COMPONENT(Velmora::Game::Taxi::EnemyCarEmitter, "Taxi.EnemyCarEmitter")
