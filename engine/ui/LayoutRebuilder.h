// Runs the layout of a UI tree: widths first, then heights (see
// ILayoutElement). The frame does it for every canvas before pointer events
// and before drawing; ForceRebuildLayoutImmediate does it for one tree now,
// for code that must read sizes in the same frame it changed them.
#pragma once

namespace Velmora::Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Velmora::Engine
