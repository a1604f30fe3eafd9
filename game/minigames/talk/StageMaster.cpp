#include "game/minigames/talk/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Talk::StageMaster, "Velmora.Game.Talk.StageMaster")

// The level table's checks and the debug options keep talk levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Talk", Velmora::Game::StageTableCount<Velmora::Game::Talk::StageMaster>)
