// Alpha and pointer settings for a whole subtree of the UI: a panel fades by
// its group's alpha, stops taking pointers when it does not block raycasts,
// and its buttons stop working when it is not interactable. Groups nest
// (alphas multiply) unless one ignores the groups above it. Clips animate the
// alpha as the property "CanvasGroup.alpha".
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class GameObject;

class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1.0F;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(Fields<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  // What the groups from `object` upward add up to.
  struct Effect {
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Combined(const GameObject& object);
};

}  // namespace Velmora::Engine
