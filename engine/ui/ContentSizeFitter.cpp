/*
 * Sets the size of the fitter's own rectangle, one axis at a time, from the sizes LayoutUtility
 * reports for that same rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter");

namespace {
void Fit(const ContentSizeFitter& fitter, FitMode mode, RectAxis axis) {
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rect = RectTransform::Of(fitter.GetGameObject());
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  rect.SetSizeWithCurrentAnchors(axis, size);
}
}  // namespace

void ContentSizeFitter::HashLayoutInputs(LayoutHash& hash) const {
  // Both modes go into the hash because layout reruns only when its inputs change; a mode left out
  // could change without the rectangle being fitted again.
  hash.Add(static_cast<int>(horizontalFit)).Add(static_cast<int>(verticalFit));
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(*this, horizontalFit, RectAxis::Horizontal); }
void ContentSizeFitter::SetLayoutVertical() { Fit(*this, verticalFit, RectAxis::Vertical); }

}  // namespace Velmora::Engine
