#include "game/characters/AnimationEventTrigger.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::AnimationEventTrigger, "AnimationEventTrigger")

namespace Velmora::Game {

void AnimationEventTrigger::OnEvent(const std::string& eventName) {
  // A listener may add another; that one hears the next event.
  const auto current = listeners;
  for (const auto& listener : current) listener(eventName);
  onNamedEvent.OnNext(eventName);
}

}  // namespace Velmora::Game
