#include "game/minigames/kiss/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Kiss::StageMaster, "Velmora.Game.Kiss.StageMaster")

// The level table's checks and the debug options keep kiss levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Kiss", Velmora::Game::StageTableCount<Velmora::Game::Kiss::StageMaster>)
