/*
 * Registers SideWall by name as a marker with no behaviour.
 */
#include "game/minigames/exit_parking/SideWall.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::SideWall, "SideWall")
