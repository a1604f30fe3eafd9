/*
 * Writes the segment's label when the object is enabled: the configured top multiplier less
 * reduceNum, so a top of 5 with reduceNum 2 reads "x3".
 */
#include "game/result/ScoreMultiplyText.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::ScoreMultiplyText, "ScoreMultiplyText")

namespace Velmora::Result {

void ScoreMultiplyText::OnEnable() {
  if (auto* text = GetGameObject().GetComponent<Engine::Text>())
    text->SetText("x" + std::to_string(RemoteConfigManager::result_multiplier_max() - reduceNum));
}

}  // namespace Velmora::Result
