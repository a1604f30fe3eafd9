#include "game/minigames/pour_drinks/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::PourDrinks::StageMaster, "Velmora.Game.PourDrinks.StageMaster")

// The level table's checks and the debug options keep pour levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("PourDrinks", Velmora::Game::StageTableCount<Velmora::Game::PourDrinks::StageMaster>)
