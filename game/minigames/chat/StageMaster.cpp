#include "game/minigames/chat/StageMaster.h"

#include "game/tables/LevelStages.h"
#include "game/tables/StageTableCount.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Chat::StageMaster, "Velmora.Game.Chat.StageMaster")

// The level table's checks and the debug options keep chat levels inside this table.
VELMORA_REGISTER_LEVEL_STAGES("Chat", Velmora::Game::StageTableCount<Velmora::Game::Chat::StageMaster>)
