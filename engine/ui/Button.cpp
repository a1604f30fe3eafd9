/*
 * Turns a pointer click, or a call to Click, into click feedback and then an event for the
 * listeners, both held back while not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/UiFeedback.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Button, "Button");

void Button::Click() {
  if (!IsInteractable()) return;
  if (UiFeedback* feedback = UiFeedback::Of(World::CurrentOrNull())) feedback->NotifyClick();
  m_onClick.OnNext(Unit{});
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

}  // namespace Velmora::Engine
