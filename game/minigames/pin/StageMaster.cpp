#include "game/minigames/pin/StageMaster.h"

#include "engine/assets/AssetDatabase.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::Game::Pin::StageMaster, "Velmora.Game.Pin.StageMaster")
