/*
 * Looks up the layers by name and switches off the pairs that must not touch. The loop passes over
 * the coin layer too, so coins also ignore one another.
 */
#include "game/minigames/pin/PinPhysicsLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/common/LayerName.h"

namespace Velmora::Game::Pin::PinPhysicsLayers {

void Apply() {
  using Engine::Layers;
  const int dead = Layers::NameToLayer(LayerName::Dead);
  const int player = Layers::NameToLayer(LayerName::Player);
  const int coin = Layers::NameToLayer(LayerName::Coin);
  Engine::Physics::IgnoreLayerCollision(dead, player);
  for (int layer = 0; layer < Layers::Count; ++layer)
    if (layer != player) Engine::Physics::IgnoreLayerCollision(coin, layer);
}

}  // namespace Velmora::Game::Pin::PinPhysicsLayers
