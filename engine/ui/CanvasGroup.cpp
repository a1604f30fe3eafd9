/*
 * Registers the group alpha as an animated property and works out the joint effect of the enabled
 * groups on an object and its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/anim/AnimatedProperty.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
// Clips fade a panel through its group ("CanvasGroup.alpha").
[[maybe_unused]] const bool g_alphaAnimated = AnimatedProperty::Register(
    "CanvasGroup.alpha",
    [](GameObject& o) {
      // An object without a group reads as opaque, and writing to it does nothing.
      const auto* group = o.GetComponent<CanvasGroup>();
      return group != nullptr ? group->alpha : 1.0F;
    },
    [](GameObject& o, float value) {
      if (auto* group = o.GetComponent<CanvasGroup>()) group->alpha = value;
    });
}  // namespace

// Alphas multiply after each is clamped to 0..1, so 0.5 inside 0.5 gives 0.25; a single false
// switch makes the combined one false.
CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->GetGameObject().Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (group == nullptr || c->IsDestroyPending() || !group->Enabled()) continue;
      effect.alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // The walk ends only after the other groups on this object are counted too.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace Velmora::Engine
