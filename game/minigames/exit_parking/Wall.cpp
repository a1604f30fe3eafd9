/*
 * Registers Wall by name as a marker with no behaviour.
 */
#include "game/minigames/exit_parking/Wall.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::Wall, "Wall")
