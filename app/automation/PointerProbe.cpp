/*
 * Writes pointer events to the event log under the object's full path, which tells apart probes
 * that share a name.
 */
#include "app/automation/PointerProbe.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EventLog.h"

namespace Velmora::App {

void PointerProbe::OnPointerClick(Engine::PointerEventData& e) {
  Note("click", e);
  // Toggled after the note, so the click's record precedes anything SetActive sets off.
  if (Engine::GameObject* target = toggle.Get()) target->SetActive(!target->ActiveSelf());
}

void PointerProbe::Note(const char* event, const Engine::PointerEventData& e) const {
  Engine::EventLog::Record(
      "pointer", {{"probe", GetTransform().Path()}, {"event", event}, {"x", e.position.x}, {"y", e.position.y}});
}

}  // namespace Velmora::App

VELMORA_REGISTER_COMPONENT(Velmora::App::PointerProbe, "PointerProbe")
