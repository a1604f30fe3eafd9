/*
 * Picks the header by type, then leaves the text and the animation to ToastPanel. Awake makes the
 * newest panel the one Instance returns and calls TakeParts.
 */
#include "game/services/DiaPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/services/Instances.h"

VELMORA_REGISTER_COMPONENT(Velmora::DiaPanel, "DiaPanel")

namespace Velmora {

DiaPanel* DiaPanel::Instance() { return LatestInstance<DiaPanel>::Get(); }

void DiaPanel::Awake() {
  LatestInstance<DiaPanel>::Set(*this);
  TakeParts();
}

void DiaPanel::DisPlay(const std::string& text, float time, int type) {
  // A header that is not assigned is skipped, and the toast still shows.
  if (Engine::GameObject* header = sign.Get()) header->SetActive(type == 0);
  if (Engine::GameObject* header = passlel.Get()) header->SetActive(type != 0);
  Show(text, time, Engine::Ease::InOutExpo);
}

}  // namespace Velmora
