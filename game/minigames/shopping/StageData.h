// One shopping date: the outfit she tries on, the three things the boy can
// say about it (text keys, one per answer button, in button order) and which
// of them is the compliment she hoped for.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora::Game::Shopping {

struct StageData {
  std::string skinName;
  std::vector<std::string> messages;
  int correctIndex = 0;

  static void Describe(Engine::Fields<StageData>& f) {
    f.Field("skinName", &StageData::skinName)
        .Field("messages", &StageData::messages)
        .Field("correctIndex", &StageData::correctIndex);
  }
};

}  // namespace Velmora::Game::Shopping
