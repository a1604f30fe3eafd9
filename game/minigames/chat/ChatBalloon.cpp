/*
 * Fills one chat balloon's icon and message through its wired references and switches its two
 * effects; a reference that is not set is skipped, so a balloon without effects needs no special
 * case.
 */
#include "game/minigames/chat/ChatBalloon.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Chat::ChatBalloon, "ChatBalloon")

namespace Velmora::Game::Chat {

void ChatBalloon::Init(const std::string& iconPicture, const std::string& message) {
  if (Engine::Image* image = icon.Get(); image != nullptr && !iconPicture.empty()) image->SetPicture(iconPicture);
  if (MessageBalloon* balloon = messageBalloon.Get()) balloon->Set(message);
}

void ChatBalloon::SetHeartEffectActive(bool active) {
  if (Engine::GameObject* effect = heartEffect.Get()) effect->SetActive(active);
}

void ChatBalloon::SetAngryEffectActive(bool active) {
  if (Engine::GameObject* effect = angryEffeft.Get()) effect->SetActive(active);
}

}  // namespace Velmora::Game::Chat
