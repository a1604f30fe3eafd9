// One pour stage: the background set (with the glass on its table), the
// drink she wants (an index into `drinks`), the fill the line on the glass
// asks for, and the bottles of the shelf left to right.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "game/minigames/pour_drinks/DrinkData.h"

namespace Velmora::Game::PourDrinks {

struct StageData {
  Engine::PrefabRef background;
  int correctDrink = 0;
  float correctAmount = 0.5F;
  std::vector<DrinkData> drinks;

  // The wanted drink, or null when `correctDrink` is outside `drinks`.
  const DrinkData* CorrectDrink() const {
    if (correctDrink < 0 || correctDrink >= static_cast<int>(drinks.size())) return nullptr;
    return &drinks[static_cast<size_t>(correctDrink)];
  }

  static void Describe(Engine::Fields<StageData>& f) {
    f.Field("background", &StageData::background)
        .Field("correctDrink", &StageData::correctDrink)
        .Field("correctAmount", &StageData::correctAmount)
        .Field("drinks", &StageData::drinks);
  }
};

}  // namespace Velmora::Game::PourDrinks
