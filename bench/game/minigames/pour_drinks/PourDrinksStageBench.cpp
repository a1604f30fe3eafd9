// The shipped drink stages played by their solutions, headless through the
// real scene and fluid solver, as `velmora play-stage PourDrinks N` plays them;
// the slowest frames are those with the glass nearly full.
//
//   build/bench/velmora_bench --benchmark_filter=PourDrinksStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(PourDrinks, 8);
}  // namespace
