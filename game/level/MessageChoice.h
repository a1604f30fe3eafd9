// The answer buttons of a conversation game at the player's turn: as many
// shown as the choice has options (the rest hidden and blank), and after the
// pick the picked button marked with the pick's result, the others with the
// opposite mark, none pressable any more.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/level/MessageButton.h"

namespace Velmora {

class MessageChoice {
 public:
  using Buttons = std::vector<Engine::Ref<MessageButton>>;

  static void ShowOptions(const Buttons& buttons, const std::vector<std::string>& options);
  static void MarkPick(const Buttons& buttons, int pick, bool good);
  static void HideAll(const Buttons& buttons);
};

}  // namespace Velmora
