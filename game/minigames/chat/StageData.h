// One chat stage: the key of its title and the whole conversation in order.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/flow/MessageData.h"

namespace Velmora::Game::Chat {

struct StageData {
  std::string title;
  std::vector<MessageData> messages;

  static void Describe(Engine::Fields<StageData>& f) {
    f.Field("title", &StageData::title).Field("messages", &StageData::messages);
  }
};

}  // namespace Velmora::Game::Chat
