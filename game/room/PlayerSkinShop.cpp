/*
 * Fires one animator trigger, chosen by the display's type, when the object starts. Awake makes
 * sure there is an animator to receive it.
 */
#include "game/room/PlayerSkinShop.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::PlayerSkinShop, "PlayerSkinShop")

namespace Velmora::Room {

std::optional<std::string_view> PlayerSkinShop::TriggerOf(int type) {
  switch (type) {
    case 1:
      return "Show3";
    case 2:
      return "Stay";
    case 3:
      return "Show2";
    case 4:
      return "Show1";
    default:
      return std::nullopt;
  }
}

void PlayerSkinShop::Awake() {
  // An animator set in the scene file wins over the one on this object.
  if (_animator.Get() == nullptr)
    _animator = Engine::Ref<Engine::Animator>(GetGameObject().GetComponent<Engine::Animator>());
}

void PlayerSkinShop::Start() {
  const auto trigger = TriggerOf(type);
  // The default type 0 has no trigger, so the animator is left alone.
  if (!trigger) return;
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(*trigger);
}

}  // namespace Velmora::Room
