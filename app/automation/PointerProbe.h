// A behaviour that shows which object the event system delivered a pointer
// event to: on a UI rectangle or a collider it writes "pointer" records to the
// event log (down, up, click, beginDrag, drag, endDrag, with the position) and
// toggles an object on each click, so scripts that tap or drag an object by
// its path can prove they reached its handlers.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::App {

class PointerProbe : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  // Shown or hidden on each click.
  Engine::Ref<Engine::GameObject> toggle;

  static void Describe(Engine::Fields<PointerProbe>& f) { f.Field("toggle", &PointerProbe::toggle); }

  void OnPointerDown(Engine::PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(Engine::PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override { Note("beginDrag", e); }
  void OnDrag(Engine::PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(Engine::PointerEventData& e) override { Note("endDrag", e); }

 private:
  void Note(const char* event, const Engine::PointerEventData& e) const;
};

}  // namespace Velmora::App
