/*
 * Fits a canvas into a window: one uniform scale first, then growth of the stretched axes, then an
 * offset that centres the result.
 */
#include "engine/ui/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace Velmora::Engine {

CanvasViewport CanvasViewport::Fit(Vector2 referenceSize, int screenWidth, int screenHeight, CanvasStretch stretch) {
  CanvasViewport v;
  if (referenceSize.x <= 0.0F || referenceSize.y <= 0.0F) referenceSize = kReferenceResolution;
  const auto w = static_cast<float>(std::max(screenWidth, 1));
  const auto h = static_cast<float>(std::max(screenHeight, 1));
  // The tighter axis decides. A 1920 x 1080 window with the default reference gives min(1.78,
  // 0.5625) = 0.5625, so an unstretched canvas is 607.5 pixels wide and its offset is
  // floor(656.25) = 656.
  v.scale = std::min(w / referenceSize.x, h / referenceSize.y);
  // A stretched axis spans the whole window at the fitted scale: it only ever grows.
  if (stretch == CanvasStretch::Both) referenceSize.x = std::max(referenceSize.x, w / v.scale);
  if (stretch != CanvasStretch::None) referenceSize.y = std::max(referenceSize.y, h / v.scale);
  v.referenceSize = referenceSize;
  v.offset = {std::floor((w - referenceSize.x * v.scale) * 0.5F), std::floor((h - referenceSize.y * v.scale) * 0.5F)};
  return v;
}

CanvasViewport CanvasViewport::ForScreen(Vector2 referenceSize, CanvasStretch stretch) {
  return Fit(referenceSize, Screen::Width(), Screen::Height(), stretch);
}

}  // namespace Velmora::Engine
