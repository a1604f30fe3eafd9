// A collider round the bee's flight that counts as a miss: the fork that
// reaches it leaves the projectile, flies on 10 units along its own forward
// in 1 s and is gone.
//   { "type": "MissAreaController" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "game/minigames/projectile/IBulletTarget.h"

namespace Velmora::Game::Bee {

class MissAreaController final : public Engine::Behaviour, public IBulletTarget {
 public:
  static constexpr float FlyOnDistance = 10.0F;
  static constexpr float FlyOnSeconds = 1.0F;

  void Hit(Engine::Transform& model) override;

  static void Describe(Engine::Fields<MissAreaController>& /*f*/) {}
};

}  // namespace Velmora::Game::Bee
