// One message in the chat list: the sender's face icon beside a speech
// balloon, with the girl's optional heart and angry effects.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/characters/MessageBalloon.h"

namespace Velmora::Game::Chat {

class ChatBalloon final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<MessageBalloon> messageBalloon;
  Engine::Ref<Engine::GameObject> heartEffect;  // optional
  Engine::Ref<Engine::GameObject> angryEffeft;  // optional

  // The face picture ("" leaves the icon as authored) and the text key of the message.
  void Init(const std::string& iconPicture, const std::string& message);
  void SetHeartEffectActive(bool active);
  void SetAngryEffectActive(bool active);

  static void Describe(Engine::Fields<ChatBalloon>& f) {
    f.Field("icon", &ChatBalloon::icon)
        .Field("messageBalloon", &ChatBalloon::messageBalloon)
        .Field("heartEffect", &ChatBalloon::heartEffect)
        .Field("angryEffeft", &ChatBalloon::angryEffeft);
  }
};

}  // namespace Velmora::Game::Chat
