/*
 * Poses the date car's two characters and reports the exit. Awake subscribes to each controller's
 * skin-loaded stream, so a pose is played when that skin has loaded rather than at once;
 * OnTriggerEnter emits on the goal subject at each contact with an object that carries a
 * GoalObject.
 */
#include "game/minigames/exit_parking/DateCar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/minigames/exit_parking/GoalObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::DateCar, "DateCar")

namespace Velmora::Game::ExitParking {

using namespace Velmora::Engine;

void DateCar::Awake() {
  if (BoyController* boy = boyCtrl.Get()) {
    boy->OnSkinLoadedAsObservable()
        .Subscribe([this] {
          if (BoyController* driver = boyCtrl.Get()) driver->PlayAnimation("Driving", 0.0F);
        })
        .AddTo(*this);
  }
  if (GirlController* girl = girlCtrl.Get()) {
    girl->OnSkinLoadedAsObservable()
        .Subscribe([this] {
          if (GirlController* passenger = girlCtrl.Get()) passenger->PlayAnimation("SittingPose", 0.0F);
        })
        .AddTo(*this);
  }
}

void DateCar::OnTriggerEnter(Collider& other) {
  if (other.GetGameObject().GetComponent<GoalObject>() != nullptr) _onGoalSubject.OnNext(Unit{});
}

}  // namespace Velmora::Game::ExitParking
