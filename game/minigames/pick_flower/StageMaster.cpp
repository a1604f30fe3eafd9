#include "game/minigames/pick_flower/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::PickFlower::StageMaster, "Velmora.Game.PickFlower.StageMaster")

// The level table's checks and the debug options keep flower levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("PickFlower", Velmora::Game::StageTableCount<Velmora::Game::PickFlower::StageMaster>)
