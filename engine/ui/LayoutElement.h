// Sizes for layout given by hand, over what an object's other elements say
// (priority 1), or an object that layout groups leave alone (ignoreLayout).
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Velmora::Engine {

class RectTransform;
class Transform;

class LayoutElement final : public Behaviour, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.0F;
  float minHeight = -1.0F;
  float preferredWidth = -1.0F;
  float preferredHeight = -1.0F;
  float flexibleWidth = -1.0F;
  float flexibleHeight = -1.0F;
  int layoutPriority = 1;

  static void Describe(Fields<LayoutElement>& f) {
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
  }

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  void HashLayoutInputs(LayoutHash& hash) const override;

  // True when a layout group should skip this object.
  static bool Ignores(const GameObject& object);
  // The children a layout group places: active, not being destroyed, not ignored, with a rectangle.
  static std::vector<RectTransform*> LaidOutChildren(const Transform& parent);
  // The same into `out` (cleared first), which keeps its room for the next call.
  static void LaidOutChildren(const Transform& parent, std::vector<RectTransform*>& out);
  static int LaidOutChildCount(const Transform& parent);
};

}  // namespace Velmora::Engine
