// The bottle that pours: it slides in when shown ("IsIn"), tilts while the
// finger is down ("IsTilt") and starts its stream once the tilt has played
// (0.4166667 s with the quick tuning, 0.8333333 s otherwise); letting go
// stops the stream at once and the pending start with it.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/tween/Tween.h"

namespace Velmora::Game::PourDrinks {

class BottleController final : public Engine::Behaviour {
 public:
  static constexpr float PourSpeed = 2.0F;
  static constexpr float QuickTiltSeconds = 0.4166667F;
  static constexpr float SlowTiltSeconds = 0.8333333F;

  Engine::Ref<Engine::FluidEmitter> emitter;
  std::vector<Engine::AssetRef<Engine::AnimatorController>> anims;

  // How long the tilt plays before liquid flows, for a tuning.
  static float TiltSeconds(int modify) { return modify == 1 ? QuickTiltSeconds : SlowTiltSeconds; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool IsPouring() const;
  void Init(const Engine::Color& fluidColor);
  void Tilt();
  void Revert();
  void MoveOut();
  void KillAll();

  Engine::Animator* GetAnimator() const { return animator.Get(); }
  Engine::FluidParticleRenderer* ParticleRenderer() const { return particleRenderer.Get(); }
  bool IsPourPending() const { return pourTween.IsActive(); }

  static void Describe(Engine::Fields<BottleController>& f) {
    f.Field("emitter", &BottleController::emitter).Field("anims", &BottleController::anims);
  }

 private:
  bool IsIn() const;
  void SetSpeed(float speed);

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::FluidParticleRenderer> particleRenderer;
  Engine::Tween pourTween;
};

}  // namespace Velmora::Game::PourDrinks
