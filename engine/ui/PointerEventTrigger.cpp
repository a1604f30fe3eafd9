/*
 * Finds or adds the trigger component behind the free stream functions and ends its streams when
 * the component is destroyed. Each free function goes through Of, so merely asking for a stream
 * can add a component to the object; later calls reach the same trigger and share its subjects.
 * The handler methods push events into those subjects.
 */
#include "engine/ui/PointerEventTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(PointerEventTrigger, "PointerEventTrigger");

PointerEventTrigger& PointerEventTrigger::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<PointerEventTrigger>()) return *existing;
  return *object.AddComponent<PointerEventTrigger>();
}

void PointerEventTrigger::OnDestroy() {
  // A subject added to the class must be listed here too, or its subscribers would get no
  // completion when the trigger goes.
  for (const auto* s : {&m_down, &m_up, &m_click, &m_beginDrag, &m_drag, &m_endDrag, &m_enter, &m_exit})
    s->OnCompleted();
}

Observable<PointerEventData> OnPointerDownAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnPointerDownAsObservable();
}
Observable<PointerEventData> OnPointerUpAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnPointerUpAsObservable();
}
Observable<PointerEventData> OnPointerClickAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnPointerClickAsObservable();
}
Observable<PointerEventData> OnBeginDragAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnBeginDragAsObservable();
}
Observable<PointerEventData> OnDragAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnDragAsObservable();
}
Observable<PointerEventData> OnEndDragAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnEndDragAsObservable();
}
Observable<PointerEventData> OnPointerEnterAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnPointerEnterAsObservable();
}
Observable<PointerEventData> OnPointerExitAsObservable(GameObject& o) {
  return PointerEventTrigger::Of(o).OnPointerExitAsObservable();
}

}  // namespace Velmora::Engine
