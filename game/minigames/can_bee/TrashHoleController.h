// The bin's hole (tagged "ShootTarget"): a can that reaches it is taken in,
// stood up from the hole's centre, lifted onto the rim while it tips, then
// dropped in and removed. One medium haptic.
//   { "type": "TrashHoleController" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/projectile/IBulletTarget.h"

namespace Velmora::Game::Can {

class TrashHoleController final : public Engine::Behaviour, public IBulletTarget {
 public:
  static constexpr Engine::Vector3 RimPosition{0.0F, 0.02F, 0.0F};
  static constexpr Engine::Vector3 TippedAngles{60.0F, 0.0F, 0.0F};
  static constexpr Engine::Vector3 InsidePosition{0.0F, -0.5F, -1.0F};
  static constexpr float StepSeconds = 0.2F;

  void Hit(Engine::Transform& model) override;

  static void Describe(Engine::Fields<TrashHoleController>& /*f*/) {}
};

}  // namespace Velmora::Game::Can
