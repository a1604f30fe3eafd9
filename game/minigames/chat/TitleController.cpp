/*
 * Writes the localized text of a stage title to the label and later fires the animator's hide
 * trigger; a label or animator that is not set is skipped.
 */
#include "game/minigames/chat/TitleController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Chat::TitleController, "TitleController")

namespace Velmora::Game::Chat {

void TitleController::SetTitle(const std::string& titleKey) {
  if (Engine::Text* text = label.Get()) text->SetText(LocalizeTextMaster::Instance()->Get(titleKey));
}

void TitleController::Hide() {
  if (Engine::Animator* a = animator.Get()) a->SetTrigger(HideTrigger);
}

}  // namespace Velmora::Game::Chat
