/*
 * Names the game's four own layers during static initialisation, with no call needed from
 * elsewhere.
 */
#include "game/common/LayerName.h"

#include <string>

#include "engine/core/Layers.h"

namespace Velmora {

namespace {

// The constant exists so that its initialiser runs; its value is not read.
[[maybe_unused]] const bool named = [] {
  Engine::Layers::SetName(LayerName::PlayerLayer, std::string(LayerName::Player));
  Engine::Layers::SetName(LayerName::DeadLayer, std::string(LayerName::Dead));
  Engine::Layers::SetName(LayerName::CoinLayer, std::string(LayerName::Coin));
  Engine::Layers::SetName(LayerName::PinGripLayer, std::string(LayerName::PinGrip));
  return true;
}();

}  // namespace

}  // namespace Velmora
