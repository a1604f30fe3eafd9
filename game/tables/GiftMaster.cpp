/*
 * Loads the gift table and counts, by repeated addition, the levels that fill a gauge.
 */
#include "game/tables/GiftMaster.h"

#include <algorithm>

#include "game/tables/TableInstance.h"

VELMORA_REGISTER_DATA_ASSET(Velmora::GiftMaster, "GiftMaster")

namespace Velmora {

namespace {
constexpr int kMostLevels = 100000;
}  // namespace

std::shared_ptr<const GiftMaster> GiftMaster::Instance() { return TableInstance<GiftMaster>(AssetName); }

int GiftMaster::LevelsToFill(float gain) {
  // Negated so that NaN gives 0 too, like zero and negative gains.
  if (!(gain > 0.0F)) return 0;
  float gauge = 0.0F;
  int levels = 0;
  while (gauge < 1.0F) {
    // A gain of 0.4 goes 0.4, 0.8, 1: three levels.
    const float next = std::min(gauge + gain, 1.0F);
    // A tiny gain can be rounded away, leaving the sum unchanged and the loop endless.
    if (next <= gauge || levels == kMostLevels) return 0;  // too small to fill it in any real game
    gauge = next;
    ++levels;
  }
  return levels;
}

}  // namespace Velmora
