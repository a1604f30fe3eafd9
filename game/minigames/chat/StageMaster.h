// The chat game's stage table: stage n is the row at element n-1 of `stages`.
#pragma once

#include "engine/assets/Fields.h"
#include "game/minigames/chat/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Chat {

struct StageMaster : StageRows<StageData> {
  // The name the chat scene's table is stored under.
  static constexpr const char* AssetName = "ChatStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Chat
