/*
 * Works out a UI rectangle from its anchors, pivot and size against its parent, and keeps it in
 * step with the object's Transform in both directions. Sizes come down the parent chain, from a
 * root canvas's reference size where there is one. SyncTransform writes the pivot's local position
 * and remembers what it wrote, and AnchoredPosition compares against that to adopt a move made
 * directly on the Transform. Queries in world or screen terms sync the chain above first, because
 * they depend on the Transforms being current.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutHash.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(RectTransform, "RectTransform");

void RectTransform::Describe(Fields<RectTransform>& f) {
  f.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Custom(
          "anchoredPosition",
          [](RectTransform& t, const Json& json, ReadContext& ctx) {
            Vector2 value{0.0F, 0.0F};
            FieldCodec<Vector2>::Read(json, value, ctx);
            t.m_anchoredPosition = value;
            // Forgetting the last write makes the value just read count. Otherwise the next
            // AnchoredPosition could take the Transform's position for a newer move and overwrite
            // it.
            t.m_written.reset();
          },
          [](const RectTransform& s, RectTransform& t, const CloneContext&) {
            // Reading adopts a move of the source's Transform that no one has looked at yet.
            t.m_anchoredPosition = s.AnchoredPosition();
            t.m_written.reset();
          });
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

// The lookup is cached against the parent and its component count, so the search runs again only
// when either changes or the found rectangle is about to be destroyed. A missing rectangle is
// remembered too, as null.
RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  if (parent == nullptr) return nullptr;
  const size_t count = parent->GetGameObject().Components().size();
  RectTransform* found = m_parentRect.Get();
  if (parent != m_parentKey || count != m_parentComponents || (found != nullptr && found->IsDestroyPending())) {
    m_parentKey = parent;
    m_parentComponents = count;
    m_parentRect = parent->GetGameObject().GetComponent<RectTransform>();
    found = m_parentRect.Get();
  }
  return found;
}

// Cached by component count like ParentRect, but whether the canvas is a root is asked on each
// call. A nested canvas gives null, so its rectangle follows its anchors.
const Canvas* RectTransform::OwnRootCanvas() const {
  const size_t count = GetGameObject().Components().size();
  if (count != m_ownComponents || (m_ownCanvas && m_ownCanvas->IsDestroyPending())) {
    m_ownComponents = count;
    m_ownCanvas = GetGameObject().GetComponent<Canvas>();
  }
  const Canvas* canvas = m_ownCanvas.Get();
  return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

// The walk goes on to the top and the last canvas found wins, so this is the outermost one, or
// null if there is none.
Canvas* RectTransform::GetCanvas() const {
  Canvas* root = nullptr;
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

Vector2 RectTransform::ParentSize() const {
  if (const RectTransform* parent = ParentRect()) return parent->Size();
  return {0.0F, 0.0F};
}

// The result is in local space with the pivot at the origin. With an 800x600 parent, anchors (0,0)
// to (1,0), sizeDelta (-20,50) and a centred pivot, the size is 780x50 and the lower-left corner
// is (-390,-25).
Rect RectTransform::GetRect() const {
  Vector2 size{0.0F, 0.0F};
  if (const Canvas* canvas = OwnRootCanvas()) {
    size = canvas->Viewport().referenceSize;
  } else {
    size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return {0.0F, 0.0F};
  const Rect parentRect = parent->GetRect();
  const Vector2 point = anchorMin + (anchorMax - anchorMin) * pivot;
  return parentRect.PointAt(point);
}

// Although const, this may update the stored position. If the last sync wrote x = 110 against a
// reference of 100 and the Transform now stands at 130, the anchored x becomes 30. Before the
// first sync the stored value stands.
Vector2 RectTransform::AnchoredPosition() const {
  if (m_written) {
    const Vector3& local = GetTransform().LocalPosition();
    const Vector2 now{local.x, local.y};
    if (now != *m_written) {
      m_anchoredPosition = now - m_reference;
      m_written = now;
    }
  }
  return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  m_anchoredPosition = value;
  // Without this the sync below could adopt an unread move of the Transform in place of the new
  // value.
  m_written.reset();
  SyncTransform();
}

void RectTransform::SyncTransform() {
  if (OwnRootCanvas() != nullptr) {
    GetGameObject().GetComponent<Canvas>()->ApplyViewport();
    return;
  }
  // Read before m_reference is replaced below, since an outside move is measured against the
  // reference of the last write.
  const Vector2 anchored = AnchoredPosition();
  const Vector2 reference = AnchorReference();
  const Vector2 wanted = reference + anchored;
  Transform& transform = GetTransform();
  const Vector3& local = transform.LocalPosition();
  // The Transform is touched only when x or y differs, and its z is kept.
  if (local.x != wanted.x || local.y != wanted.y) transform.SetLocalPosition({wanted.x, wanted.y, local.z});
  m_reference = reference;
  m_written = wanted;
}

namespace {
// The rectangles above `rect` first, outermost first, then `rect` itself.
void SyncFromTop(RectTransform& rect) {
  // The climb ends at the first parent without a RectTransform, so rectangles above such a gap are
  // not synced.
  if (Transform* parent = rect.GetTransform().Parent())
    if (auto* above = parent->GetGameObject().GetComponent<RectTransform>()) SyncFromTop(*above);
  rect.SyncTransform();
}
}  // namespace

void RectTransform::SyncChain() { SyncFromTop(*this); }

void RectTransform::HashLayoutState(LayoutHash& hash) const {
  // The raw state: reading through AnchoredPosition() would write it.
  const Vector3& local = GetTransform().LocalPosition();
  hash.Add(anchorMin).Add(anchorMax).Add(pivot).Add(sizeDelta).Add(m_anchoredPosition).Add(m_reference);
  // Whether a value exists is hashed separately, so that no write and a write of (0,0) differ.
  hash.Add(m_written.has_value()).Add(m_written.value_or(Vector2{0.0F, 0.0F}));
  hash.Add(local.x).Add(local.y);
  if (const Canvas* canvas = OwnRootCanvas()) hash.Add(canvas->Viewport().referenceSize);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  const Vector2 parent = ParentSize();
  // GetRect's size formula solved for sizeDelta: 500 wide in an 800 parent with anchors 0.25 to
  // 0.75 gives 500 - 400 = 100. The anchor reference does not depend on sizeDelta, so the pivot
  // stays put.
  sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const int i = (edge == RectEdge::Left || edge == RectEdge::Right) ? 0 : 1;
  const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
  const float anchor = fromEnd ? 1.0F : 0.0F;
  // Keep where the rectangle is while its anchors move.
  const Vector2 before = AnchoredPosition();
  anchorMin[i] = anchor;
  anchorMax[i] = anchor;
  sizeDelta[i] = size;
  Vector2 position = before;
  // The pivot's distance from the chosen edge, negative when measured back from the right or top.
  // Right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60. The other axis keeps its
  // position.
  position[i] = fromEnd ? -inset - size * (1.0F - pivot[i]) : inset + size * pivot[i];
  SetAnchoredPosition(position);
}

// Offsets run from the anchorMin point to the lower-left corner and from the anchorMax point to
// the upper-right one.
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vector2{1.0F, 1.0F} - pivot); }

// Moves the lower-left corner and leaves the upper-right where it is. With sizeDelta 100, pivot
// 0.5 and position 0, raising the offset from -50 to -30 gives sizeDelta 80 and position 10, so
// the far offset is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - OffsetMin();
  sizeDelta -= change;
  SetAnchoredPosition(AnchoredPosition() + change * (Vector2{1.0F, 1.0F} - pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - OffsetMax();
  sizeDelta += change;
  // The pivot takes only its share of the growth: at pivot 0 the position does not change, at 1 it
  // moves by the full change.
  SetAnchoredPosition(AnchoredPosition() + change * pivot);
}

void RectTransform::Stretch() {
  anchorMin = {0.0F, 0.0F};
  anchorMax = {1.0F, 1.0F};
  sizeDelta = {0.0F, 0.0F};
  SetAnchoredPosition({0.0F, 0.0F});
}

// Corners run from lower left through upper left and upper right to lower right. The cast is
// needed because syncing writes Transforms.
std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const_cast<RectTransform*>(this)->SyncChain();
  const Rect r = GetRect();
  const Transform& t = GetTransform();
  return {t.TransformPoint({r.XMin(), r.YMin(), 0.0F}), t.TransformPoint({r.XMin(), r.YMax(), 0.0F}),
          t.TransformPoint({r.XMax(), r.YMax(), 0.0F}), t.TransformPoint({r.XMax(), r.YMin(), 0.0F})};
}

// World x and y are taken as screen pixels. A rotated rectangle yields its bounding box, so a
// square of side 100 turned by 45 degrees spans about 141.
Rect RectTransform::ScreenRect() const {
  const auto corners = WorldCorners();
  Vector2 lo{corners[0].x, corners[0].y};
  Vector2 hi = lo;
  for (const auto& c : corners) {
    lo = glm::min(lo, Vector2{c.x, c.y});
    hi = glm::max(hi, Vector2{c.x, c.y});
  }
  return Rect::MinMax(lo, hi);
}

Rect RectTransform::CanvasRect() const {
  const Canvas* canvas = GetCanvas();
  const CanvasViewport viewport = canvas != nullptr ? canvas->Viewport() : CanvasViewport::ForScreen();
  return viewport.ScreenToCanvas(ScreenRect());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const_cast<RectTransform*>(this)->SyncChain();
  // The overlay projects straight onto the screen: a point (x, y, 0) of the
  // rectangle's plane lands at x * column0 + y * column1 + column3.
  const Matrix4 m = GetTransform().LocalToWorldMatrix();
  const float a = m[0][0];
  const float b = m[1][0];
  const float c = m[0][1];
  const float d = m[1][1];
  const float det = a * d - b * c;
  // A rectangle scaled flat along an axis has no inverse, so no local point exists and
  // ContainsScreenPoint answers false.
  if (std::abs(det) < 1e-12F) return std::nullopt;
  const Vector2 p = screenPoint - Vector2{m[3][0], m[3][1]};
  // The inverse of the 2x2 part: at scale 2 and origin (100,50), the point (120,70) gives (20,20)
  // and then (10,10).
  return Vector2{(d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det};
}

// Tested in local space, so a rotated rectangle is hit by its real shape and not by its
// ScreenRect.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const auto local = ScreenToLocal(screenPoint);
  return local && GetRect().Contains(*local);
}

}  // namespace Velmora::Engine
