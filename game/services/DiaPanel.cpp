#include "game/services/DiaPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::DiaPanel, "DiaPanel")

namespace Velmora {

namespace {
Engine::Ref<DiaPanel>& Current() {
  static Engine::Ref<DiaPanel> current;
  return current;
}
}  // namespace

DiaPanel* DiaPanel::Instance() { return Current().Get(); }

void DiaPanel::Awake() {
  Current().Reset(this);
  TakeParts();
}

void DiaPanel::DisPlay(const std::string& text, float time, int type) {
  if (Engine::GameObject* header = sign.Get()) header->SetActive(type == 0);
  if (Engine::GameObject* header = passlel.Get()) header->SetActive(type != 0);
  Show(text, time, Engine::Ease::InOutExpo);
}

}  // namespace Velmora
