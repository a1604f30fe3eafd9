// Clips the object's children to the shape its own graphic draws (an
// image's picture, a text's glyphs). The renderer writes that shape to the
// stencil and tests the children against it; pointer hits on the children
// must also fall inside the mask's rectangle. With showMaskGraphic off the
// graphic only clips and is not seen. A mask without a graphic on its object
// clips nothing.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class Graphic;

class Mask final : public Behaviour {
 public:
  bool showMaskGraphic = true;

  static void Describe(Fields<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic); }

  // The graphic on this object that gives the shape, or null.
  Graphic* GetGraphic() const;
  // Enabled, active and with a graphic.
  bool IsClipping() const;
};

}  // namespace Velmora::Engine
