/*
 * Builds chat balloons under the content rectangle and scrolls that rectangle as its height
 * changes. Create picks the template and the skin icon by sender and does no scrolling itself;
 * Start watches the height, so a new balloon moves the view only once the content has grown.
 */
#include "game/minigames/chat/ChatBalloonCreator.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FrameStreams.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Chat::ChatBalloonCreator, "ChatBalloonCreator")

namespace Velmora::Game::Chat {

using namespace Velmora::Engine;

ChatBalloon* ChatBalloonCreator::Create(const std::string& message, bool player) {
  const size_t which = player ? 0 : 1;
  if (which >= balloonPrefabs.size()) return nullptr;
  auto skins = SkinMasterPack::Get();
  const SkinData* skin = skins ? (player ? skins->GetCurrentBoySkin() : skins->GetCurrentGirlSkin()) : nullptr;
  GameObject* made = Instantiate(balloonPrefabs[which], &GetTransform());
  ChatBalloon* balloon = made != nullptr ? made->GetComponent<ChatBalloon>() : nullptr;
  if (balloon == nullptr) return nullptr;
  balloon->Init(skin != nullptr ? skin->icon.name : std::string(), message);
  return balloon;
}

float ChatBalloonCreator::ScrollY(float contentHeight, float viewportHeight) {
  // Content of 900 in a viewport of 600 gives 300; content of 400 gives 0, so a short list is not
  // shifted.
  return std::max(contentHeight - viewportHeight, 0.0F);
}

void ChatBalloonCreator::Start() {
  Ref<ChatBalloonCreator> self(this);
  // The watched getter goes through a Ref, so it yields 0 instead of touching a creator that is
  // gone.
  ObserveEveryValueChanged(*this, [self] { return self ? RectTransform::Of(self->GetGameObject()).Size().y : 0.0F; })
      .Subscribe([this](float height) {
        const RectTransform* view = scrollView.Get();
        if (view == nullptr) return;
        RectTransform& content = RectTransform::Of(GetGameObject());
        content.SetAnchoredPosition({content.AnchoredPosition().x, ScrollY(height, view->Size().y)});
      })
      .AddTo(*this);
}

}  // namespace Velmora::Game::Chat
