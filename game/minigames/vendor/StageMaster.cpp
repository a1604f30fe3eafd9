/*
 * Registers the stage table as a data asset and as the source of the "Vendor" level's stage count.
 */
#include "game/minigames/vendor/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Vendor::StageMaster, "Velmora.Game.Vendor.StageMaster")

VELMORA_REGISTER_LEVEL_STAGES("Vendor", Velmora::Game::StageTableCount<Velmora::Game::Vendor::StageMaster>)
