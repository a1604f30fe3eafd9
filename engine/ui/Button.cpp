/*
 * Passes pointer clicks and calls from code through the same interactable check before they reach
 * the click stream.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Button, "Button");

void Button::Click() {
  if (!IsInteractable()) return;
  m_onClick.OnNext(Unit{});
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

}  // namespace Velmora::Engine
