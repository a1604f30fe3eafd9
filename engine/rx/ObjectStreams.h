// Streams of an object's lifetime: enabled, disabled, destroyed, and every
// update while a behaviour is active and enabled. Depends on engine/core and
// engine/rx.
//
// Enable and disable follow the object (its activation in the hierarchy),
// through a small trigger behaviour added to the object on first use; the
// streams complete when the object is destroyed. The destroy stream of an
// object or component emits once when it is really destroyed (at once if it
// already is) and completes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Velmora::Engine {

// Added on demand; carries no data. Copies of the object get a fresh one.
class ObjectStreamTrigger final : public Behaviour {
 public:
  void OnEnable() override { enabled.OnNext(Unit{}); }
  void OnDisable() override { disabled.OnNext(Unit{}); }

  Subject<Unit> enabled;
  Subject<Unit> disabled;

  static ObjectStreamTrigger& Of(GameObject& object);
};

Observable<Unit> OnDestroyAsObservable(GameObject& object);
Observable<Unit> OnDestroyAsObservable(Component& component);

// Each time the object becomes active in the hierarchy.
Observable<Unit> OnEnableAsObservable(GameObject& object);
Observable<Unit> OnEnableAsObservable(Component& component);
// Each time the object stops being active in the hierarchy (also when it is destroyed).
Observable<Unit> OnDisableAsObservable(GameObject& object);
Observable<Unit> OnDisableAsObservable(Component& component);

// Once per frame after Update while `behaviour` is active and enabled;
// completes when it is destroyed.
Observable<Unit> UpdateAsObservable(Behaviour& behaviour);

}  // namespace Velmora::Engine
