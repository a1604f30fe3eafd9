// The tutorial's darkening: fills its rectangle (usually the whole canvas)
// with its colour except for holes over one or more target rectangles, so
// that the player sees where to tap. While showing it takes the pointer
// everywhere but the holes (with blocksOutside), so only the highlighted
// targets can be tapped; a tap in a hole goes through to what is under it.
//
// DarkRects() splits the darkened part into rectangles the renderer can
// fill; Holes() are the uncovered ones. Both in this rectangle's space.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

class GuideMask final : public Graphic {
 public:
  GuideMask() { color = {0.0F, 0.0F, 0.0F, 0.7F}; }

  std::vector<Ref<RectTransform>> targets;
  float padding = 0.0F;  // canvas units added around each target
  bool blocksOutside = true;
  bool showing = false;

  static void Describe(Fields<GuideMask>& f);

  bool IsShowing() const { return showing && IsActiveAndEnabled(); }
  // Replaces the targets (the mask keeps showing or hidden as it was).
  void SetTargets(const std::vector<RectTransform*>& rects);
  void Show() { showing = true; }
  void Hide() { showing = false; }

  std::vector<Rect> Holes() const;
  std::vector<Rect> DarkRects() const;

  bool IsDrawn() const override { return showing; }

 protected:
  bool IsRaycastLocationValid(Vector2 localPoint) const override;
};

}  // namespace Velmora::Engine
