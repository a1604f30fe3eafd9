// The player's car: it rides the road on the dolly cart of its object, faster
// while the screen is held (by `acceleration` a frame, up to `maxSpeed`) and
// coasting to a stop when it is not. It carries the two car bodies with the
// seated couple, the heart effect of a clear and the angry effect of a crash.
// In the bonus ride it collects the coins on the road and cannot crash; in the
// normal ride the coins are gone and its hit box is half its authored size.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"
#include "game/minigames/taxi/DrivingRules.h"

namespace Velmora::Game::Driving {

class DrivingPlayerCar : public Engine::Behaviour {
 public:
  float maxSpeed = 10.0F;
  float acceleration = 0.2F;
  Engine::Ref<BoyController> boyCtrl;
  Engine::Ref<GirlController> girlCtrl;
  Engine::Ref<BoyController> boyBonusCtrl;
  Engine::Ref<GirlController> girlBonusCtrl;
  Engine::Ref<Engine::GameObject> heartEffect;
  Engine::Ref<Engine::GameObject> angryEffect;
  Engine::Ref<Engine::GameObject> bonusCar;
  Engine::Ref<Engine::GameObject> normalCar;

  const DrivingRules& Rules() const { return m_rules; }
  Engine::DollyCart* Cart() const { return cart.Get(); }
  bool IsVip() const { return _isVip; }
  bool HasCrashed() const { return m_crashed; }

  void Awake() override;
  void Init(Engine::SmoothPath* path);
  // Starts the ride in the chosen mode.
  void SetIsVip(bool isVip);
  // One unit when the car's place on the road changes to the road's end (a car
  // standing at the end is not seen again). Each call builds a stream of its own.
  Engine::Observable<Engine::Unit> OnArriveAsObservable();
  // Every trigger entry of a collider tagged "Enemy".
  Engine::Observable<Engine::Collider*> OnCrashAsObservable();
  void ShowHeartEffect();
  void ShowAngryEffect();
  void Crash(const Engine::Collider& other);
  void InitPlayerPose();
  void InitPlayerInGame();
  // The speed rule of one frame (held or not), from the current speed.
  static float NextSpeed(float speed, bool held, float acceleration, float maxSpeed);

  static void Describe(Engine::Fields<DrivingPlayerCar>& f) {
    f.Field("maxSpeed", &DrivingPlayerCar::maxSpeed)
        .Field("acceleration", &DrivingPlayerCar::acceleration)
        .Field("boyCtrl", &DrivingPlayerCar::boyCtrl)
        .Field("girlCtrl", &DrivingPlayerCar::girlCtrl)
        .Field("boyBonusCtrl", &DrivingPlayerCar::boyBonusCtrl)
        .Field("girlBonusCtrl", &DrivingPlayerCar::girlBonusCtrl)
        .Field("heartEffect", &DrivingPlayerCar::heartEffect)
        .Field("angryEffect", &DrivingPlayerCar::angryEffect)
        .Field("bonusCar", &DrivingPlayerCar::bonusCar)
        .Field("normalCar", &DrivingPlayerCar::normalCar);
  }

 protected:
  explicit DrivingPlayerCar(const DrivingRules& rules) : m_rules(rules) {}

 private:
  const DrivingRules& m_rules;
  Engine::Ref<Engine::DollyCart> cart;
  bool _isVip = true;
  bool m_crashed = false;
};

}  // namespace Velmora::Game::Driving
