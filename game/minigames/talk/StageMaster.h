// The talk game's stage table: stage n is the row at element n-1 of `stages`.
#pragma once

#include "engine/assets/Fields.h"
#include "game/minigames/talk/StageData.h"
#include "game/tables/StageRows.h"

namespace Velmora::Game::Talk {

struct StageMaster : StageRows<StageData> {
  // The name the talk scene's table is stored under.
  static constexpr const char* AssetName = "TalkStageMaster";

  static void Describe(Engine::Fields<StageMaster>& f) { f.Field("stages", &StageMaster::stages); }
};

}  // namespace Velmora::Game::Talk
