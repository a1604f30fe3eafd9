/*
 * Turns object lifetime into streams. A destroy stream adds one destroy listener per subscription,
 * enable and disable streams come from the subjects of a trigger behaviour on the object, and
 * update streams filter EveryUpdate. All but the destroy stream itself are completed by it through
 * TakeUntil.
 */
#include "engine/rx/ObjectStreams.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(ObjectStreamTrigger, "ObjectStreamTrigger")

ObjectStreamTrigger& ObjectStreamTrigger::Of(GameObject& object) {
  if (auto* trigger = object.GetComponent<ObjectStreamTrigger>()) return *trigger;
  return *object.AddComponent<ObjectStreamTrigger>();
}

namespace {

template <class Target>
Observable<Unit> DestroyStream(Target& target) {
  // A Ref, because the target may be destroyed between building the stream and subscribing to it.
  Ref<Target> ref(&target);
  return Observable<Unit>([ref](const Observer<Unit>& down) -> Disposable {
    Target* t = ref.Get();
    if (t == nullptr) {
      down.Next(Unit{});
      down.Completed();
      return Disposable();
    }
    const int id = t->AddDestroyListener([down] {
      down.Next(Unit{});
      down.Completed();
    });
    return Disposable([ref, id] {
      if (Target* alive = ref.Get()) alive->RemoveDestroyListener(id);
    });
  });
}

}  // namespace

Observable<Unit> OnDestroyAsObservable(GameObject& object) { return DestroyStream(object); }
Observable<Unit> OnDestroyAsObservable(Component& component) { return DestroyStream(component); }

Observable<Unit> OnEnableAsObservable(GameObject& object) {
  // The trigger is found or added by this call, not on subscribing.
  return ObjectStreamTrigger::Of(object).enabled.AsObservable().TakeUntil(OnDestroyAsObservable(object));
}
// Follows the object alone: the component's own enabled state plays no part, and destroying just
// the component does not complete the stream.
Observable<Unit> OnEnableAsObservable(Component& component) { return OnEnableAsObservable(component.GetGameObject()); }

Observable<Unit> OnDisableAsObservable(GameObject& object) {
  return ObjectStreamTrigger::Of(object).disabled.AsObservable().TakeUntil(OnDestroyAsObservable(object));
}
Observable<Unit> OnDisableAsObservable(Component& component) {
  return OnDisableAsObservable(component.GetGameObject());
}

Observable<Unit> UpdateAsObservable(Behaviour& behaviour) {
  Ref<Behaviour> ref(&behaviour);
  return EveryUpdate()
      .Where([ref](int) {
        const Behaviour* b = ref.Get();
        // Asked on every pass, so disabling the behaviour silences the stream without ending it.
        return b != nullptr && b->IsActiveAndEnabled();
      })
      .AsUnit()
      .TakeUntil(OnDestroyAsObservable(behaviour));
}

}  // namespace Velmora::Engine
