// Runs the layout of a UI tree: widths first, then heights (see
// ILayoutElement). The frame does it for every canvas before pointer events
// and before drawing, when something the layout reads changed since its
// last run (RebuildIfChanged); ForceRebuildLayoutImmediate does it for one
// tree now, for code that must read sizes in the same frame it changed them.
#pragma once

#include <cstdint>

namespace Velmora::Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);

  // What a tree looked like after its last layout, kept by whoever lays it out each frame.
  struct Memo {
    std::uint64_t after = 0;  // the tree's fingerprint once laid out
    bool settled = false;     // that layout changed nothing: running it again would not either
  };
  // Lays the tree out unless nothing it reads (rectangles, the tree's shape, active objects, the
  // layout components and their settings, texts) changed since the layout that `memo` remembers
  // left nothing to change. A layout that moved something runs once more on the next call, as a
  // layout run every frame would. True if it ran.
  static bool RebuildIfChanged(RectTransform& root, Memo& memo);
  // The tree's fingerprint: a hash of everything a layout of it reads.
  static std::uint64_t Fingerprint(RectTransform& root);
};

}  // namespace Velmora::Engine
