#include "game/services/TipsPanel.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::TipsPanel, "TipsPanel")

namespace Velmora {

namespace {
Engine::Ref<TipsPanel>& Current() {
  static Engine::Ref<TipsPanel> current;
  return current;
}
}  // namespace

TipsPanel* TipsPanel::Instance() { return Current().Get(); }

void TipsPanel::Awake() {
  Current().Reset(this);
  TakeParts();
}

void TipsPanel::DisPlay(const std::string& text, float time) { Show(text, time, Engine::Ease::Linear); }

}  // namespace Velmora
