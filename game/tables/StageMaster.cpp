/*
 * Registers the generic stage table as a data asset by name.
 */
#include "game/tables/StageMaster.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::StageMaster, "Velmora.Game.StageMaster")
