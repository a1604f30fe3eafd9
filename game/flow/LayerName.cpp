/*
 * Names the player and dead layers from a constant's initialiser, so no other code has to call it.
 */
#include "game/flow/LayerName.h"

#include <string>

#include "engine/core/Layers.h"

namespace Velmora {

namespace {

[[maybe_unused]] const bool named = [] {
  Engine::Layers::SetName(LayerName::PlayerLayer, std::string(LayerName::Player));
  Engine::Layers::SetName(LayerName::DeadLayer, std::string(LayerName::Dead));
  return true;
}();

}  // namespace

}  // namespace Velmora
