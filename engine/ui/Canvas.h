// A screen-space canvas: the root of a tree of UI objects, laid out against
// the reference resolution and drawn over the 3D scene.
//
// A root canvas (one with no canvas above it) drives its own Transform: it
// sits at the centre of its viewport (CanvasViewport::ForScreen), scaled by
// the viewport's pixels per unit and unrotated, so that world positions of
// UI objects are screen pixels. Its rectangle is the reference resolution.
// A canvas inside another canvas is an ordinary part of the outer one.
//
// Root canvases draw in order of sortingOrder, then of the hierarchy; inside
// a canvas, objects draw depth first (a parent before its children, earlier
// siblings first), so the last one drawn is the topmost.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasViewport.h"

namespace Velmora::Engine {

class RectTransform;

class Canvas final : public Behaviour {
 public:
  Vector2 referenceResolution = kReferenceResolution;
  int sortingOrder = 0;

  static void Describe(Fields<Canvas>& f) {
    f.Field("referenceResolution", &Canvas::referenceResolution).Field("sortingOrder", &Canvas::sortingOrder);
  }

  bool IsRootCanvas() const;
  // The outermost canvas this one is part of (itself for a root canvas).
  Canvas& RootCanvas();
  // Where this canvas's root sits on the screen now.
  CanvasViewport Viewport() const;
  RectTransform& GetRectTransform();

  // Puts the Transform of a root canvas on its viewport; nothing for others.
  void ApplyViewport();

  // Lays out every enabled canvas of the current world now (rectangles,
  // layout groups, fitters, text), as the frame does before pointer events
  // and before drawing.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora::Engine
