// Makes any object report its pointer events to listeners: a UI graphic
// (a clickable text), or a scene object with a collider (a girl the player
// taps, a bottle). Added on demand with PointerEventTrigger::Of(object);
// events on the object's children bubble up to it like to any handler.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Engine {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit };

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

  using Listener = std::function<void(const PointerEventData&)>;
  int AddListener(PointerEventKind kind, Listener listener);
  void RemoveListener(PointerEventKind kind, int id);

  void OnPointerDown(PointerEventData& e) override { Raise(PointerEventKind::Down, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(PointerEventKind::Up, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(PointerEventKind::Click, e); }
  void OnBeginDrag(PointerEventData& e) override { Raise(PointerEventKind::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(PointerEventKind::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(PointerEventKind::EndDrag, e); }
  void OnPointerEnter(PointerEventData& e) override { Raise(PointerEventKind::Enter, e); }
  void OnPointerExit(PointerEventData& e) override { Raise(PointerEventKind::Exit, e); }

 private:
  void Raise(PointerEventKind kind, const PointerEventData& e) { m_listeners[static_cast<int>(kind)].Invoke(e); }
  CallbackList<const PointerEventData&> m_listeners[8];
};

}  // namespace Velmora::Engine
