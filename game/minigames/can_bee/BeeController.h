// The bee (tagged "ShootTarget", with its collider on the same object): it
// hides until no rating dialog is showing; when the fork flies it turns away
// from `moveTarget` and flies there in 7 s, then stays. The fork that
// reaches it stops its flight: it turns along the fork and flies off 15 units
// in 1.8 s with the fork stuck in it, then is gone. Without a target it
// stays where it is.
//   { "type": "BeeController", "animator": "BeeStage01/Bee/Body", "moveTarget": "BeeStage01/Target" }
#pragma once

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/minigames/projectile/IBulletTarget.h"

namespace Velmora::Game::Bee {

class BeeController final : public Engine::Behaviour, public IBulletTarget {
 public:
  static constexpr float MoveSeconds = 7.0F;
  static constexpr float FlyOffDistance = 15.0F;
  static constexpr float FlyOffSeconds = 1.8F;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Transform> moveTarget;

  void Start() override;
  void PlayMove();
  void Hit(Engine::Transform& model) override;

  bool IsMoving() const { return moveTween.has_value() && moveTween->IsActive(); }
  bool WasHit() const { return m_hit; }

  static void Describe(Engine::Fields<BeeController>& f) {
    f.Field("animator", &BeeController::animator).Field("moveTarget", &BeeController::moveTarget);
  }

 private:
  void SetAnimatorEnabled(bool enabled);

  std::optional<Engine::Tween> moveTween;
  bool m_hit = false;
};

}  // namespace Velmora::Game::Bee
