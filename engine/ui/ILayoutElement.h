// How layout asks objects for their sizes and tells them to lay out.
//
// A layout pass (LayoutRebuilder) goes over a tree twice, first for widths
// and then for heights, because a height may depend on a width (wrapped
// text). For each axis it first asks every ILayoutElement, children before
// parents, to work out its sizes, then tells every ILayoutController,
// parents before children, to set sizes and places: fitters (self
// controllers) size their own rectangle, groups size and place their
// children.
//
// Sizes below 0 mean "not given"; LayoutUtility combines the elements on one
// object (the highest layoutPriority wins; among equals the largest value).
//
// Both kinds say what their sizes and placements are made from
// (HashLayoutInputs: every setting and content that can change them, nothing
// the layout itself writes): the canvas runs its layout again only when such
// an input, a rectangle or the tree changed since the last run.
#pragma once

namespace Velmora::Engine {

class LayoutHash;

class ILayoutElement {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1.0F; }
  virtual float PreferredWidth() const { return -1.0F; }
  virtual float FlexibleWidth() const { return -1.0F; }
  virtual float MinHeight() const { return -1.0F; }
  virtual float PreferredHeight() const { return -1.0F; }
  virtual float FlexibleHeight() const { return -1.0F; }
  virtual int LayoutPriority() const { return 0; }
  virtual void HashLayoutInputs(LayoutHash& hash) const = 0;

 protected:
  ~ILayoutElement() = default;
};

class ILayoutController {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Fitters run before the groups on the same object.
  virtual bool IsSelfController() const { return false; }
  virtual void HashLayoutInputs(LayoutHash& hash) const = 0;

 protected:
  ~ILayoutController() = default;
};

}  // namespace Velmora::Engine
