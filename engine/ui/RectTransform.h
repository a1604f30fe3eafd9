// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// RectTransform is a component next to the object's Transform; the Transform
// keeps the hierarchy and the pose. The rectangle is given by:
//   anchorMin/anchorMax  points of the parent's rectangle, normalised (0,0 =
//                        lower left, 1,1 = upper right); apart they stretch
//   sizeDelta            the size beyond the anchors' span (the size itself
//                        when both anchors are the same point)
//   pivot                the point of the rectangle, normalised, that sits at
//                        the object's position and that scale and rotation
//                        turn about
//   anchoredPosition     the pivot's offset from the anchors' reference point
// All in canvas units (the 1080 x 1920 reference; see CanvasViewport).
//
// The object's local position is kept equal to the pivot's place in the
// parent's rectangle (measured from the parent's pivot), so scale, rotation
// and moves of the Transform work on UI objects as on any other; moving the
// Transform (a tween, a drag) moves the anchored position with it. When the
// parent's rectangle changes, the anchored position is kept and the local
// position follows. A file's "anchoredPosition" wins over the node's
// "position" for x and y; z is the Transform's.
//
// World space of a screen-space canvas is the screen in pixels (origin at
// the lower left), as the Canvas drives its own Transform to the viewport.
#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Velmora::Engine {

class Canvas;
class LayoutHash;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5F, 0.5F};
  Vector2 anchorMax{0.5F, 0.5F};
  Vector2 pivot{0.5F, 0.5F};
  Vector2 sizeDelta{100.0F, 100.0F};

  static void Describe(Fields<RectTransform>& f);

  // The object's RectTransform, added if it has none.
  static RectTransform& Of(GameObject& object);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The rectangle in the object's own space: the pivot is at (0,0).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Sets the size along one axis, keeping the anchors (changes sizeDelta).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors to one edge of the parent and sets the size along that axis and the inset from the edge.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Lower-left and upper-right corners relative to the anchors' corners.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Fills the parent: anchors at its corners, no offsets.
  void Stretch();

  // Corners in world space (pixels under a screen-space canvas): lower left,
  // upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;
  // The corners' bounding rectangle in pixels.
  Rect ScreenRect() const;
  // The same in canvas units, from the canvas's lower-left corner.
  Rect CanvasRect() const;
  // A screen point (pixels) in this rectangle's own space; nullopt if the
  // rectangle is flat (scaled to zero).
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // The root canvas this rectangle is drawn on, or null.
  Canvas* GetCanvas() const;
  RectTransform* ParentRect() const;

  // Brings the Transform's local position up to date with the anchored
  // position (and the canvas above with the screen). Reads do this
  // themselves; layout calls it for whole trees.
  void SyncTransform();
  void SyncChain();
  // What layout and SyncTransform read from this rectangle (and its Transform), as it stands.
  void HashLayoutState(LayoutHash& hash) const;

 private:
  Vector2 AnchorReference() const;
  Vector2 ParentSize() const;
  // The root canvas on this object, if any.
  const Canvas* OwnRootCanvas() const;

  mutable Vector2 m_anchoredPosition{0.0F, 0.0F};
  // The local x, y last written to the Transform and the anchor reference it
  // was measured from: a different local position means the Transform moved.
  mutable std::optional<Vector2> m_written;
  mutable Vector2 m_reference{0.0F, 0.0F};
  // Lookups that layout repeats for every object on every pass, kept until
  // the parent or the number of components they were read from changes.
  mutable const Transform* m_parentKey = nullptr;
  mutable size_t m_parentComponents = 0;
  mutable Ref<RectTransform> m_parentRect;
  mutable size_t m_ownComponents = 0;
  mutable Ref<Canvas> m_ownCanvas;
};

}  // namespace Velmora::Engine
