#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      effect.alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace Velmora::Engine
