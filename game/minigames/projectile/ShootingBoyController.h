// The boy who throws: his animation clips carry "OnPick" (the hand takes the
// object) and "OnRelease" (it lets go), and a scene times its throw on them.
// Every new skin's animator is set to animate even off screen, so that the
// events come while the camera looks elsewhere.
//
// What he holds (a can, a fork) goes into his skin's "RightHand" bone; when
// that skin is replaced, the held object is taken out of the old model before
// it goes (kept where it was, under the boy) instead of going with it.
//   { "type": "ShootingBoyController", "animCtrl": "CoupleController", "skinParent": "Boy/Skin" }
#pragma once

#include <vector>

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

  // Parents `prop` (keeping its world pose) to the first descendant of his
  // model whose name matches "RightHand" (depth first). Without a model or
  // such a bone the prop stays where it is (logged) and false comes back.
  bool HoldInRightHand(Engine::Transform& prop);

  static void Describe(Engine::Fields<ShootingBoyController>& f) { f.Inherit<BoyController>(); }

 private:
  void RescueHeld();

  Engine::Subject<Engine::Unit> onPick;
  Engine::Subject<Engine::Unit> onRelease;
  // What he has held; each is rescued from a model on its way out.
  std::vector<Engine::Ref<Engine::Transform>> m_held;
};

}  // namespace Velmora::Game
