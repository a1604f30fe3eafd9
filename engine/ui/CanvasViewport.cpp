/*
 * Computes the uniform scale and centring offset that place a canvas on a screen.
 */
#include "engine/ui/CanvasViewport.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace Velmora::Engine {

CanvasViewport CanvasViewport::Fit(Vector2 referenceSize, int screenWidth, int screenHeight) {
  CanvasViewport v;
  if (referenceSize.x <= 0.0F || referenceSize.y <= 0.0F) referenceSize = kReferenceResolution;
  v.referenceSize = referenceSize;
  // At least one pixel keeps the scale above zero, as ScreenToCanvas divides by it.
  const auto w = static_cast<float>(std::max(screenWidth, 1));
  const auto h = static_cast<float>(std::max(screenHeight, 1));
  v.scale = std::min(w / referenceSize.x, h / referenceSize.y);
  // A 1080 x 1920 canvas on a 1920 x 1080 screen gets scale 0.5625, is 607.5 wide and starts at x
  // 656.
  v.offset = {std::floor((w - referenceSize.x * v.scale) * 0.5F), std::floor((h - referenceSize.y * v.scale) * 0.5F)};
  return v;
}

CanvasViewport CanvasViewport::ForScreen(Vector2 referenceSize) {
  return Fit(referenceSize, Screen::Width(), Screen::Height());
}

}  // namespace Velmora::Engine
