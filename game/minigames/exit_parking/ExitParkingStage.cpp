/*
 * Registers the stage root's component under the name "ExitParkingStage".
 */
#include "game/minigames/exit_parking/ExitParkingStage.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::ExitParkingStage, "ExitParkingStage")
