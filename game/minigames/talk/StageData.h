// One talk stage: the set built around the seated couple and the whole
// conversation in order.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "game/flow/MessageData.h"

namespace Velmora::Game::Talk {

struct StageData {
  Engine::PrefabRef background;
  std::vector<MessageData> messages;

  static void Describe(Engine::Fields<StageData>& f) {
    f.Field("background", &StageData::background).Field("messages", &StageData::messages);
  }
};

}  // namespace Velmora::Game::Talk
