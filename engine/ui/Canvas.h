// A screen-space canvas: the root of a tree of UI objects, laid out against
// the reference resolution and drawn over the 3D scene.
//
// A root canvas (one with no canvas above it) drives its own Transform: it
// sits at the centre of its viewport (CanvasViewport::ForScreen), scaled by
// the viewport's pixels per unit and unrotated, so that world positions of
// UI objects are screen pixels. Its rectangle is the reference resolution.
// A canvas inside another canvas is an ordinary part of the outer one.
//
// `stretch` lets a root canvas grow past the reference to the window's edges
// (see CanvasViewport): Vertical reaches the top and bottom of a window taller
// than 9:16 (the bars anchored there sit at the screen's edges, centred
// content keeps its layout) and stays the centred column on a wider one;
// Both reaches every edge. Single rectangles reach the window with ScreenEdges.
//
// Root canvases draw in order of sortingOrder, then of the hierarchy; inside
// a canvas, objects draw depth first (a parent before its children, earlier
// siblings first), so the last one drawn is the topmost.
#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasViewport.h"

namespace Velmora::Engine {

class RectTransform;

class Canvas final : public Behaviour {
 public:
  Vector2 referenceResolution = kReferenceResolution;
  int sortingOrder = 0;
  CanvasStretch stretch = CanvasStretch::None;

  static void Describe(Fields<Canvas>& f) {
    f.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("stretch", &Canvas::stretch);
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

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::CanvasStretch> {
  static constexpr std::array names{"None", "Vertical", "Both"};
};
