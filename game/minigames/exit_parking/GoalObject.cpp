/*
 * Registers GoalObject by name as a marker with no behaviour.
 */
#include "game/minigames/exit_parking/GoalObject.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::GoalObject, "GoalObject")
