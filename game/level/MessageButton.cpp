/*
 * Puts a conversation's answer on screen and marks it right or wrong, leaving out whichever of its
 * references is not set.
 */
#include "game/level/MessageButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::MessageButton, "MessageButton")

namespace Velmora {

void MessageButton::SetInteractable(bool interactable) {
  if (Engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

void MessageButton::SetMessage(const std::string& messageKey) {
  // The key is translated at the time of the call; nothing here redoes it on a language change.
  if (Engine::Text* t = label.Get()) t->SetText(LocalizeTextMaster::Instance()->Get(messageKey));
}

// One mark is shown and the other hidden, so an earlier result does not linger; ResetResult clears
// both.
void MessageButton::SetResult(bool isGood) {
  if (Engine::GameObject* g = good.Get()) g->SetActive(isGood);
  if (Engine::GameObject* b = bad.Get()) b->SetActive(!isGood);
}

void MessageButton::ResetResult() {
  if (Engine::GameObject* g = good.Get()) g->SetActive(false);
  if (Engine::GameObject* b = bad.Get()) b->SetActive(false);
}

Engine::Observable<Engine::Unit> MessageButton::OnClickAsObservable() const {
  const Engine::Button* b = button.Get();
  return b != nullptr ? b->OnClickAsObservable() : Engine::Observable<Engine::Unit>::Never();
}

}  // namespace Velmora
