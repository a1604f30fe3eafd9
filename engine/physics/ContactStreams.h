// Trigger and collision contacts of any object as streams: every contact the
// object's own behaviours hear (its colliders' and, for a body, its
// children's). The streams complete when the object is destroyed. Depends on
// engine/physics and engine/rx.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/rx/Observable.h"

namespace Velmora::Engine {

// The other collider of each trigger contact that begins / ends.
Observable<Collider*> OnTriggerEnterAsObservable(GameObject& object);
Observable<Collider*> OnTriggerExitAsObservable(GameObject& object);
Observable<Collider*> OnTriggerEnterAsObservable(Component& component);
Observable<Collider*> OnTriggerExitAsObservable(Component& component);
// Each collision that begins / ends, as the object's side sees it.
Observable<Collision> OnCollisionEnterAsObservable(GameObject& object);
Observable<Collision> OnCollisionExitAsObservable(GameObject& object);

}  // namespace Velmora::Engine
