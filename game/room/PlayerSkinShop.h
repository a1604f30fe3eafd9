// A small animated display in the skin shop: when it starts it plays the
// animation its type names ("Show3", "Stay", "Show2" or "Show1" for types 1 to 4).
#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Room {

class PlayerSkinShop final : public Engine::Behaviour {
 public:
  int type = 0;
  // The animator on this object (taken when it wakes when not set).
  Engine::Ref<Engine::Animator> _animator;

  // The trigger for a type; none for a type outside 1..4.
  static std::optional<std::string_view> TriggerOf(int type);

  void Awake() override;
  void Start() override;

  static void Describe(Engine::Fields<PlayerSkinShop>& f) {
    // "type" names the component in files.
    f.Field("displayType", &PlayerSkinShop::type).Field("_animator", &PlayerSkinShop::_animator);
  }
};

}  // namespace Velmora::Room
