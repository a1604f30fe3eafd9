// A thorn trap: a trigger tagged "Thorn". Its only part in the game is to be
// met; the fight rules kill the boy or a gun enemy that touches it.
#pragma once

#include "engine/core/Component.h"
#include "game/minigames/pin/IPinObject.h"

namespace Velmora::Game::Pin {

class Thorn final : public Engine::Behaviour, public IPinObject {
 public:
  ObjectType GetObjectType() const override { return ObjectType::Thorn; }
  void Pause() override {}
};

}  // namespace Velmora::Game::Pin
