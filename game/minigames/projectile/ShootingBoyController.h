// The boy who throws: his animation clips carry "OnPick" (the hand takes the
// object) and "OnRelease" (it lets go), and a scene times its throw on them.
// Every new skin's animator is set to animate even off screen, so that the
// events come while the camera looks elsewhere.
//   { "type": "ShootingBoyController", "animCtrl": "CoupleController", "skinParent": "Boy/Skin" }
#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/characters/BoyController.h"

namespace Velmora::Game {

class ShootingBoyController final : public BoyController {
 public:
  Engine::Observable<Engine::Unit> OnPickAsObservable() const { return onPick.AsObservable(); }
  Engine::Observable<Engine::Unit> OnReleaseAsObservable() const { return onRelease.AsObservable(); }

  void Start() override;
  void OnAnimationEvent(std::string_view eventName) override;

  static void Describe(Engine::Fields<ShootingBoyController>& f) { f.Inherit<BoyController>(); }

 private:
  Engine::Subject<Engine::Unit> onPick;
  Engine::Subject<Engine::Unit> onRelease;
};

}  // namespace Velmora::Game
