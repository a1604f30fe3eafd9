/*
 * Wraps the physics world's contact listeners as observable streams. Nothing is registered until
 * someone subscribes; each subscription then adds its own contact listener and destroy listener,
 * and disposing of it removes both. Events are filtered by kind before a value is picked from
 * them, and the Component overloads forward to the owning object.
 */
#include "engine/physics/ContactStreams.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Velmora::Engine {

namespace {

template <class T, class Pick>
Observable<T> ContactStream(GameObject& object, ContactKind kind, Pick pick) {
  // The stream may outlive the object, so it holds a Ref and looks the object up again on
  // subscribing and on disposal. Subscribing after the object is gone completes at once.
  Ref<GameObject> ref(&object);
  return Observable<T>([ref, kind, pick](const Observer<T>& down) -> Disposable {
    GameObject* target = ref.Get();
    if (target == nullptr) {
      down.Completed();
      return Disposable();
    }
    PhysicsWorld& physics = target->GetWorld().GetSystem<PhysicsWorld>();
    const int listener = physics.AddContactListener(*target, [down, kind, pick](const ContactEvent& event) {
      if (event.kind == kind) down.Next(pick(event));
    });
    const int destroyed = target->AddDestroyListener([down] { down.Completed(); });
    return Disposable([ref, listener, destroyed] {
      GameObject* alive = ref.Get();
      if (alive == nullptr) return;
      alive->RemoveDestroyListener(destroyed);
      if (auto* physics = alive->GetWorld().FindSystem<PhysicsWorld>()) physics->RemoveContactListener(listener);
    });
  });
}

Collider* OtherCollider(const ContactEvent& e) { return e.other; }
// Called only for collision kinds, after the filter has passed. Returns a copy, so subscribers
// don't depend on the event's own Collision.
Collision TheCollision(const ContactEvent& e) { return *e.collision; }

}  // namespace

Observable<Collider*> OnTriggerEnterAsObservable(GameObject& object) {
  return ContactStream<Collider*>(object, ContactKind::TriggerEnter, OtherCollider);
}
Observable<Collider*> OnTriggerExitAsObservable(GameObject& object) {
  return ContactStream<Collider*>(object, ContactKind::TriggerExit, OtherCollider);
}
Observable<Collider*> OnTriggerEnterAsObservable(Component& component) {
  return OnTriggerEnterAsObservable(component.GetGameObject());
}
Observable<Collider*> OnTriggerExitAsObservable(Component& component) {
  return OnTriggerExitAsObservable(component.GetGameObject());
}
Observable<Collision> OnCollisionEnterAsObservable(GameObject& object) {
  return ContactStream<Collision>(object, ContactKind::CollisionEnter, TheCollision);
}
Observable<Collision> OnCollisionExitAsObservable(GameObject& object) {
  return ContactStream<Collision>(object, ContactKind::CollisionExit, TheCollision);
}

}  // namespace Velmora::Engine
