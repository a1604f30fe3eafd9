#include "game/level/StartLevelButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::StartLevelButton, "StartLevelButton")

namespace Velmora {

void StartLevelButton::Start() {
  auto* button = GetGameObject().GetComponent<Engine::Button>();
  if (button == nullptr) {
    Engine::Log::Warning("StartLevelButton on '{}' has no Button", GetTransform().Path());
    return;
  }
  // One start per scene: a second tap while the level loads does nothing.
  button->OnClickAsObservable().First().Subscribe([] { GameManager::StartLevel(); }).AddTo(*this);
}

}  // namespace Velmora
