#include "game/level/ClearLevelUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::ClearLevelUI, "ClearLevelUI")
VELMORA_USES_TEXT_KEY("COMMON_LEVEL")

namespace Velmora {

void ClearLevelUI::Awake() {
  auto* label = GetGameObject().GetComponent<Engine::Text>();
  if (label == nullptr) return;
  // The level a tap will play: a saved level outside the table falls back (and is stored) before it is shown.
  GameManager::GetCurrentLevelData();
  const auto texts = LocalizeTextMaster::Instance();
  label->SetText(LocalizeTextMaster::Format(texts->Get("COMMON_LEVEL"), SaveData::Level()));
}

}  // namespace Velmora
