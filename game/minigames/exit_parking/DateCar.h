// The couple's car: the boy drives and the girl sits beside him whatever
// skins they wear, and the car entering the exit is told on a stream.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"

namespace Velmora::Game::ExitParking {

class DateCar final : public Engine::Behaviour {
 public:
  Engine::Ref<BoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;

  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  // A unit on every entry into an exit's trigger.
  Engine::Observable<Engine::Unit> OnGoalAsObservable() const { return _onGoalSubject.AsObservable(); }

  static void Describe(Engine::Fields<DateCar>& f) {
    f.Field("boyCtrl", &DateCar::boyCtrl).Field("girlCtrl", &DateCar::girlCtrl);
  }

 private:
  Engine::Subject<Engine::Unit> _onGoalSubject;
};

}  // namespace Velmora::Game::ExitParking
