// Where the UI canvas sits on the screen: the one rule that both the UI
// (layout, pointer hits) and the renderer use.
//
// The canvas is laid out against a 1080 x 1920 portrait reference. It is
// scaled uniformly to the largest size that fits inside the window and
// centred there. A canvas that stretches (CanvasStretch) keeps that scale but
// grows along its stretched axes to the window's edges, so that on a taller
// or wider window than 9:16 its rectangle reaches the whole window there
// (content anchored to its centre keeps its place and size; content anchored
// to an edge follows the window's edge). Otherwise the rest of the window
// (bands at the sides of a wide window, above and below a tall one) belongs
// to no canvas. The offset is a whole number of pixels so that the canvas's
// edges fall on pixel edges.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace Velmora::Engine {

inline constexpr Vector2 kReferenceResolution{1080.0F, 1920.0F};

// Along which axes a root canvas grows past the reference to the window's edges.
enum class CanvasStretch { None, Vertical, Both };

struct CanvasViewport {
  Vector2 referenceSize = kReferenceResolution;
  float scale = 0.5F;          // pixels per canvas unit
  Vector2 offset{0.0F, 0.0F};  // pixel position of the canvas's lower-left corner

  // The canvas fitted into a screen of the given pixel size (and grown along
  // the stretched axes to the screen's edges).
  static CanvasViewport Fit(Vector2 referenceSize, int screenWidth, int screenHeight,
                            CanvasStretch stretch = CanvasStretch::None);
  // The canvas fitted into the current Screen.
  static CanvasViewport ForScreen(Vector2 referenceSize = kReferenceResolution,
                                  CanvasStretch stretch = CanvasStretch::None);

  // Canvas points are measured in reference units from the canvas's lower-left corner.
  Vector2 CanvasToScreen(Vector2 canvasPoint) const { return offset + canvasPoint * scale; }
  Vector2 ScreenToCanvas(Vector2 screenPoint) const { return (screenPoint - offset) / scale; }
  Rect CanvasToScreen(const Rect& r) const {
    return {offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale};
  }
  Rect ScreenToCanvas(const Rect& r) const {
    return {(r.x - offset.x) / scale, (r.y - offset.y) / scale, r.width / scale, r.height / scale};
  }
  // The canvas's area on the screen, in pixels.
  Rect ScreenArea() const { return {offset.x, offset.y, referenceSize.x * scale, referenceSize.y * scale}; }
  // The whole screen of the given pixel size in canvas units (it may reach
  // past the canvas on every side).
  Rect ScreenInCanvas(int screenWidth, int screenHeight) const {
    return ScreenToCanvas(Rect{0.0F, 0.0F, static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
  }
};

}  // namespace Velmora::Engine
