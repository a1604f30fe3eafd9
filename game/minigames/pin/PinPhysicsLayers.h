// Which of the pin puzzle's layers meet in the physics: dead knife enemies
// lie out of the boy's way, and coins are solid for the boy alone (a coin
// never stops an enemy).
#pragma once

namespace Velmora::Game::Pin::PinPhysicsLayers {

// Sets the current world's collision matrix for the pin stages.
void Apply();

}  // namespace Velmora::Game::Pin::PinPhysicsLayers
