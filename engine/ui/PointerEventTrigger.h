// Makes any object report its pointer events as streams: a UI graphic (a
// clickable text), or a scene object with a collider (a girl the player
// taps, a bottle). Added on demand by the free functions below (or
// PointerEventTrigger::Of); events on the object's children bubble up to it
// like to any handler. The streams complete when the object is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Engine {

class PointerEventTrigger final : public Behaviour,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerClickHandler,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler {
 public:
  // The object's trigger, added if it has none.
  static PointerEventTrigger& Of(GameObject& object);

  Observable<PointerEventData> OnPointerDownAsObservable() const { return m_down.AsObservable(); }
  Observable<PointerEventData> OnPointerUpAsObservable() const { return m_up.AsObservable(); }
  Observable<PointerEventData> OnPointerClickAsObservable() const { return m_click.AsObservable(); }
  Observable<PointerEventData> OnBeginDragAsObservable() const { return m_beginDrag.AsObservable(); }
  Observable<PointerEventData> OnDragAsObservable() const { return m_drag.AsObservable(); }
  Observable<PointerEventData> OnEndDragAsObservable() const { return m_endDrag.AsObservable(); }
  Observable<PointerEventData> OnPointerEnterAsObservable() const { return m_enter.AsObservable(); }
  Observable<PointerEventData> OnPointerExitAsObservable() const { return m_exit.AsObservable(); }

  void OnPointerDown(PointerEventData& e) override { m_down.OnNext(e); }
  void OnPointerUp(PointerEventData& e) override { m_up.OnNext(e); }
  void OnPointerClick(PointerEventData& e) override { m_click.OnNext(e); }
  void OnBeginDrag(PointerEventData& e) override { m_beginDrag.OnNext(e); }
  void OnDrag(PointerEventData& e) override { m_drag.OnNext(e); }
  void OnEndDrag(PointerEventData& e) override { m_endDrag.OnNext(e); }
  void OnPointerEnter(PointerEventData& e) override { m_enter.OnNext(e); }
  void OnPointerExit(PointerEventData& e) override { m_exit.OnNext(e); }
  void OnDestroy() override;

 private:
  Subject<PointerEventData> m_down, m_up, m_click, m_beginDrag, m_drag, m_endDrag, m_enter, m_exit;
};

// The pointer streams of an object (its trigger is added on first use).
Observable<PointerEventData> OnPointerDownAsObservable(GameObject& object);
Observable<PointerEventData> OnPointerUpAsObservable(GameObject& object);
Observable<PointerEventData> OnPointerClickAsObservable(GameObject& object);
Observable<PointerEventData> OnBeginDragAsObservable(GameObject& object);
Observable<PointerEventData> OnDragAsObservable(GameObject& object);
Observable<PointerEventData> OnEndDragAsObservable(GameObject& object);
Observable<PointerEventData> OnPointerEnterAsObservable(GameObject& object);
Observable<PointerEventData> OnPointerExitAsObservable(GameObject& object);
// The same for a component's object (a Text, an Image).
inline Observable<PointerEventData> OnPointerClickAsObservable(Component& component) {
  return OnPointerClickAsObservable(component.GetGameObject());
}
inline Observable<PointerEventData> OnPointerDownAsObservable(Component& component) {
  return OnPointerDownAsObservable(component.GetGameObject());
}
inline Observable<PointerEventData> OnPointerUpAsObservable(Component& component) {
  return OnPointerUpAsObservable(component.GetGameObject());
}

}  // namespace Velmora::Engine
