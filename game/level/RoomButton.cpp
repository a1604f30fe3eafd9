/*
 * Leads back to the room scene on a tap and keeps the level caption in step with the language.
 */
#include "game/level/RoomButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/common/SceneNames.h"
#include "game/flow/SceneManager.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/TextLanguage.h"

VELMORA_REGISTER_COMPONENT(Velmora::RoomButton, "RoomButton")
VELMORA_USES_TEXT_KEY("COMMON_LEVEL")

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
  ShowLevel();
  // The handler holds a bare this, so AddTo has to end the subscription together with this
  // component.
  TextLanguage::ChangedAsObservable().Subscribe([this](Engine::SystemLanguage) { ShowLevel(); }).AddTo(*this);
}

void RoomButton::ShowLevel() {
  if (Engine::Text* label = text.Get()) {
    // The translated text is a pattern that Format fills with the saved level, so both are read
    // afresh on each call.
    label->SetText(LocalizeTextMaster::Format(LocalizeTextMaster::Instance()->Get("COMMON_LEVEL"), SaveData::Level()));
  }
}

}  // namespace Velmora
