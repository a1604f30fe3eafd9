// One drink of a pour stage: the liquid's colour (also its cloudiness), the
// bottle's glow, the wanted-drink icon and the target line on the glass.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"

namespace Velmora::Game::PourDrinks {

struct DrinkData {
  Engine::Color fluidColor = Engine::Color::White();
  Engine::Color bottleColor = Engine::Color::White();
  Engine::Color bottleIconColor = Engine::Color::White();
  Engine::Color glassLineColor = Engine::Color::White();

  static void Describe(Engine::Fields<DrinkData>& f) {
    f.Field("fluidColor", &DrinkData::fluidColor)
        .Field("bottleColor", &DrinkData::bottleColor)
        .Field("bottleIconColor", &DrinkData::bottleIconColor)
        .Field("glassLineColor", &DrinkData::glassLineColor);
  }
};

}  // namespace Velmora::Game::PourDrinks
