#include "game/minigames/pin/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Pin::StageMaster, "Velmora.Game.Pin.StageMaster")

// The level table's checks and the debug options keep pin levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Pin", Velmora::Game::StageTableCount<Velmora::Game::Pin::StageMaster>)
