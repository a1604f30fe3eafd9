// On a camera: the liquids it sees are drawn as one smooth surface rather
// than as particles. Each particle is splatted as a soft blob into a frame of
// its own; where the blobs add up past `threshold` the liquid shows, in the
// particles' colour mixed towards the material's "_CloudinessColor" by its
// "_Cloudiness" (0 clear, 1 all cloud). The game replaces the material to
// give each drink its own look.
//
// Scene data: { "type": "FluidRenderer", "threshold": 0.6, "splat": 2.5,
//               "material": { "colors": { "_CloudinessColor": "#FFFFFF" }, "floats": { "_Cloudiness": 0 } } }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Velmora::Engine {

class FluidRenderer final : public Behaviour {
 public:
  Material material;
  // How much blob makes liquid (a lone particle's middle adds up to 1).
  float threshold = 0.6F;
  // A blob's width as a share of the particle's drawn size.
  float splat = 2.5F;

  Color CloudinessColor() const {
    return material.HasColor("_CloudinessColor") ? material.GetColor("_CloudinessColor") : Color::White();
  }
  float Cloudiness() const { return material.GetFloat("_Cloudiness", 0.0F); }

  static void Describe(Fields<FluidRenderer>& f) {
    f.Field("material", &FluidRenderer::material)
        .Field("threshold", &FluidRenderer::threshold)
        .Field("splat", &FluidRenderer::splat);
  }
};

}  // namespace Velmora::Engine
