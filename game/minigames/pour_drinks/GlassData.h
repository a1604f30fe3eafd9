// What a glass model tells about itself: where the target line may be drawn in
// its shader's vertical texture range (`uvMin` empty, `uvMax` full) and how
// thick the line is. The other measurements serve other dates.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Game::PourDrinks {

class GlassData final : public Engine::Behaviour {
 public:
  float uvMin = 0.0F;
  float uvMax = 1.0F;
  float lineWidth = 0.01F;
  float fluidMin = 0.0F;
  float fluidMax = 0.0F;
  float faucetY = 0.0F;
  Engine::Vector3 strawPosition{0.0F, 0.0F, 0.0F};
  Engine::Vector3 strawRotation{0.0F, 0.0F, 0.0F};

  static void Describe(Engine::Fields<GlassData>& f) {
    f.Field("uvMin", &GlassData::uvMin)
        .Field("uvMax", &GlassData::uvMax)
        .Field("lineWidth", &GlassData::lineWidth)
        .Field("fluidMin", &GlassData::fluidMin)
        .Field("fluidMax", &GlassData::fluidMax)
        .Field("faucetY", &GlassData::faucetY)
        .Field("strawPosition", &GlassData::strawPosition)
        .Field("strawRotation", &GlassData::strawRotation);
  }
};

}  // namespace Velmora::Game::PourDrinks
