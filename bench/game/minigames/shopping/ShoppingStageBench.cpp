// The shipped shopping stages played by their solutions, headless through the
// real scene, as `velmora play-stage Shopping N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=ShoppingStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(Shopping, 5);
}  // namespace
