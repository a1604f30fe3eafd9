// An axis-aligned rectangle: x and y of the lower-left corner, width and
// height (y up, as everywhere in the engine).
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Velmora::Engine {

struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  constexpr Rect() = default;
  constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  // The point at normalised coordinates (0,0 = lower left, 1,1 = upper right).
  Vector2 PointAt(Vector2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }

  // Edges count as inside, so that adjoining rectangles leave no gap.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& o) const { return o.x < XMax() && o.XMax() > x && o.y < YMax() && o.YMax() > y; }
  Rect Intersect(const Rect& o) const {
    const Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
    const Vector2 hi{std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax())};
    return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace Velmora::Engine
