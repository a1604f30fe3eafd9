// One turn of a conversation script: whose turn it is and the keys of the
// texts said in it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora {

struct MessageData {
  // true: a turn of the player's character.
  bool player = false;
  std::vector<std::string> messages;

  static void Describe(Engine::Fields<MessageData>& f) {
    f.Field("player", &MessageData::player).Field("messages", &MessageData::messages);
  }
};

}  // namespace Velmora
