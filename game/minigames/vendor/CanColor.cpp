/*
 * Names a drink colour by its position in the name table, or gives "?" outside it.
 */
#include "game/minigames/vendor/CanColor.h"

namespace Velmora::Game::Vendor {

const char* ToString(CanColor color) {
  const auto index = static_cast<size_t>(color);
  const auto& names = Engine::EnumNames<CanColor>::names;
  return index < names.size() ? names[index] : "?";
}

}  // namespace Velmora::Game::Vendor
