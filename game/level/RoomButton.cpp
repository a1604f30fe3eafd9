#include "game/level/RoomButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/common/SceneNames.h"
#include "game/flow/SceneManager.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::RoomButton, "RoomButton")

namespace Velmora {

void RoomButton::Awake() {
  if (Engine::Button* button = roomButton.Get()) {
    Engine::OnPointerClickAsObservable(*button)
        .Subscribe([](const Engine::PointerEventData&) {
          HapticManager::ImpactMedium();
          SceneManager::LoadScene(SceneNames::Room);
        })
        .AddTo(*this);
  }
  if (Engine::Text* label = text.Get()) label->SetText("关卡 " + std::to_string(SaveData::Level()));
}

}  // namespace Velmora
