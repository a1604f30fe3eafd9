/*
 * Switches the referenced panel on or off, and does nothing when the reference is empty or its
 * object is gone.
 */
#include "game/debug/GMPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::GMPanel, "GMPanel")

namespace Velmora {

void GMPanel::Display() {
  if (Engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void GMPanel::Hide() {
  if (Engine::GameObject* p = panel.Get()) p->SetActive(false);
}

}  // namespace Velmora
