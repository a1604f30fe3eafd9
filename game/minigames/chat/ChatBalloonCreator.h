// Makes the chat list's balloons and keeps the newest in view. It sits on
// the list's content rectangle, which a vertical layout and a fitter grow
// with its children; whenever that height changes, the content is moved up
// by as much as it overflows the viewport (anchored at the viewport's top).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/chat/ChatBalloon.h"

namespace Velmora::Game::Chat {

class ChatBalloonCreator final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> scrollView;
  // [0] the boy's balloon, [1] the girl's.
  std::vector<Engine::PrefabRef> balloonPrefabs;

  // A new balloon at the end of the list, with the sender's current skin icon
  // (none when the skin table lacks the current skin). Null without a template.
  ChatBalloon* Create(const std::string& message, bool player);

  // The content's offset for a content height in a viewport height.
  static float ScrollY(float contentHeight, float viewportHeight);

  void Start() override;

  static void Describe(Engine::Fields<ChatBalloonCreator>& f) {
    f.Field("scrollView", &ChatBalloonCreator::scrollView).Field("balloonPrefabs", &ChatBalloonCreator::balloonPrefabs);
  }
};

}  // namespace Velmora::Game::Chat
