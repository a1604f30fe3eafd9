// Draws the particle effect on the same object inside its canvas, so that an
// effect such as confetti shows over the interface instead of in the 3D
// scene behind it. Each living particle is a square of its size and colour,
// in canvas units: speeds, sizes and the cone's radius are canvas units too
// (a gravity modifier near 100 gives a fall of about 1000 units per second²).
// It takes no pointer by default, so taps go through to what is under it.
//
// Scene data: { "type": "ParticleSystem", ... }, { "type": "UIParticles" }
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Velmora::Engine {

class UIParticles final : public Graphic {
 public:
  struct Square {
    Rect rect;  // in this object's local space
    Color color;
  };

  UIParticles() { raycastTarget = false; }

  static void Describe(Fields<UIParticles>& f) { f.Inherit<Graphic>(); }

  // The squares to draw now, one per visible particle of the effect.
  std::vector<Square> Squares() const;

  bool IsDrawn() const override;
};

}  // namespace Velmora::Engine
