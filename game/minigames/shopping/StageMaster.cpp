#include "game/minigames/shopping/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Shopping::StageMaster, "Velmora.Game.Shopping.StageMaster")

// The level table's checks and the debug options keep shopping levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Shopping", Velmora::Game::StageTableCount<Velmora::Game::Shopping::StageMaster>)
