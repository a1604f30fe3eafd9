// Holds edges of a UI rectangle on the window's edges, whatever the window's
// shape: a dim, a backdrop or a full-screen panel's background with all four
// edges (the default) covers the whole window, also the bands beside or
// above and below the 9:16 canvas; a band along the top with left, right and
// top reaches the window's top corners. Edges not named keep their layout.
//
// The canvas system applies it on every layout pass, before layout groups
// run, in the parent's space (so it holds under a moved or scaled parent);
// the rectangle's other settings are kept. Put it on a leaf (a backdrop
// image as the first child of a panel) to keep the panel's content on the
// 9:16 layout, or on the panel itself when its content is centred.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class ScreenEdges final : public Behaviour {
 public:
  bool left = true;
  bool right = true;
  bool top = true;
  bool bottom = true;

  static void Describe(Fields<ScreenEdges>& f) {
    f.Field("left", &ScreenEdges::left)
        .Field("right", &ScreenEdges::right)
        .Field("top", &ScreenEdges::top)
        .Field("bottom", &ScreenEdges::bottom);
  }

  // Moves the named edges onto the window's edges now (nothing when the
  // object has no parent rectangle or the parent is flat).
  void Apply();
};

}  // namespace Velmora::Engine
