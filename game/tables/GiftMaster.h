// The gift gauge's pace: the gauge's gain per cleared level by the number of
// gifts already received (the last gain holds for every later gift). The
// gains decide where on the ladder the gift skins are handed over, so they
// are content, tuned to the ladder's length.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"

namespace Velmora {

struct GiftMaster {
  static constexpr const char* AssetName = "GiftMaster";

  std::vector<float> giftGaugeAdditions;

  // The table, or an empty one when it is missing (logged).
  static std::shared_ptr<const GiftMaster> Instance();
  // The number of cleared levels that fill an empty gauge at `gain` a level, added up in single
  // precision as the saved gauge is (and kept at 1 at most); 0 for a gain that never fills it.
  static int LevelsToFill(float gain);

  static void Describe(Engine::Fields<GiftMaster>& f) {
    f.Field("giftGaugeAdditions", &GiftMaster::giftGaugeAdditions);
  }
};

}  // namespace Velmora
