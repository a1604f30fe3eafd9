/*
 * Keeps track of the latest panel and passes its messages to the shared toast code with a linear
 * rise.
 */
#include "game/services/TipsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/Instances.h"

VELMORA_REGISTER_COMPONENT(Velmora::TipsPanel, "TipsPanel")

namespace Velmora {

TipsPanel* TipsPanel::Instance() { return LatestInstance<TipsPanel>::Get(); }

void TipsPanel::Awake() {
  // A panel that wakes later replaces this one as Instance.
  LatestInstance<TipsPanel>::Set(*this);
  TakeParts();
}

void TipsPanel::DisPlay(const std::string& text, float time) { Show(text, time, Engine::Ease::Linear); }

}  // namespace Velmora
