/*
 * Turns target rectangles into holes in a darkened area, for both drawing and pointer hits. The
 * holes are recomputed from the targets' current corners on each call, so a moving target needs no
 * refresh, and the area around them is cut into rectangles that do not overlap.
 */
#include "engine/ui/GuideMask.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(GuideMask, "GuideMask");

void GuideMask::Describe(Fields<GuideMask>& f) {
  f.Inherit<Graphic>()
      .Field("targets", &GuideMask::targets)
      .Field("padding", &GuideMask::padding)
      .Field("blocksOutside", &GuideMask::blocksOutside)
      .Field("showing", &GuideMask::showing);
}

void GuideMask::SetTargets(const std::vector<RectTransform*>& rects) {
  targets.clear();
  for (RectTransform* r : rects)
    if (r != nullptr) targets.emplace_back(r);
}

std::vector<Rect> GuideMask::Holes() const {
  std::vector<Rect> holes;
  const RectTransform& own = GetRectTransform();
  for (const auto& ref : targets) {
    const RectTransform* target = ref.Get();
    if (target == nullptr || !target->GetGameObject().ActiveInHierarchy()) continue;
    // These grow into the box around the converted corners, so a rotated target gets a hole larger
    // than itself. Both are set together, which is why testing one of them is enough below.
    std::optional<Vector2> lo;
    std::optional<Vector2> hi;
    for (const Vector3& corner : target->WorldCorners()) {
      const auto local = own.ScreenToLocal({corner.x, corner.y});
      if (!local) continue;
      lo = lo ? glm::min(*lo, *local) : *local;
      hi = hi ? glm::max(*hi, *local) : *local;
    }
    if (!lo) continue;
    const Vector2 pad{padding, padding};
    holes.push_back(Rect::MinMax(*lo - pad, *hi + pad));
  }
  return holes;
}

std::vector<Rect> GuideMask::DarkRects() const {
  const Rect area = GetRectTransform().GetRect();
  std::vector<Rect> holes;
  for (const Rect& h : Holes())
    if (h.Overlaps(area)) holes.push_back(h.Intersect(area));
  // Vertical strips between the holes' edges; in each, the dark spans between the holes it crosses.
  std::vector<float> xs{area.XMin(), area.XMax()};
  for (const Rect& h : holes) xs.insert(xs.end(), {h.XMin(), h.XMax()});
  std::sort(xs.begin(), xs.end());
  // Holes that share an edge would otherwise produce strips of zero width.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Rect> dark;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float x0 = xs[i];
    const float x1 = xs[i + 1];
    if (x1 <= x0) continue;
    std::vector<std::pair<float, float>> covered;
    for (const Rect& h : holes)
      if (h.XMin() < x1 && h.XMax() > x0) covered.emplace_back(h.YMin(), h.YMax());
    // Sorting by lower edge lets y sweep upwards once. In an area from 0 to 100, holes at 20–40
    // and 30–60 leave 0–20 and 60–100 dark.
    std::sort(covered.begin(), covered.end());
    float y = area.YMin();
    for (const auto& [y0, y1] : covered) {
      if (y0 > y) dark.push_back(Rect::MinMax({x0, y}, {x1, y0}));
      // The maximum keeps y from falling back when a hole lies inside a taller one.
      y = std::max(y, y1);
    }
    if (y < area.YMax()) dark.push_back(Rect::MinMax({x0, y}, {x1, area.YMax()}));
  }
  return dark;
}

bool GuideMask::IsRaycastLocationValid(Vector2 localPoint) const {
  // Refusing every point lets pointers through the dark part as well.
  if (!blocksOutside) return false;
  for (const Rect& hole : Holes())
    if (hole.Contains(localPoint)) return false;
  return true;
}

}  // namespace Velmora::Engine
