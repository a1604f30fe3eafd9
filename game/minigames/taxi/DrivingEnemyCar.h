// A traffic car: drives along its local forward axis by `speed` every frame
// while it runs, stops for a moment behind a car ahead, is knocked away by the
// player's car (and then stays where it lands), and is removed when it leaves
// the view after having been seen, or 10 s after it started.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/minigames/taxi/DrivingRules.h"

namespace Velmora::Game::Driving {

class DrivingEnemyCar : public Engine::Behaviour {
 public:
  // Distance along the local forward axis per frame.
  float speed = 0.0F;

  const DrivingRules& Rules() const { return m_rules; }

  void Init(float value) { speed = value; }
  void Start() override;
  // Every trigger entry of a collider tagged "Player".
  Engine::Observable<Engine::Collider*> OnCrashAsObservable();
  // Knocked away from `other`.
  void Crash(const Engine::Collider& other);

  bool Running() const { return m_running; }
  bool Crashed() const { return m_crashed; }

  static void Describe(Engine::Fields<DrivingEnemyCar>& f) { f.Field("speed", &DrivingEnemyCar::speed); }

 protected:
  explicit DrivingEnemyCar(const DrivingRules& rules) : m_rules(rules) {}

 private:
  void OnTriggerEntry(Engine::Collider* other);

  const DrivingRules& m_rules;
  bool m_running = true;
  bool m_crashed = false;
  Engine::Subject<Engine::Unit> m_crashSignal;
};

}  // namespace Velmora::Game::Driving
