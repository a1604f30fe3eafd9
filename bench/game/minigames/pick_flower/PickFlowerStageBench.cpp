// The shipped flower stages played by their solutions, headless through the
// real scene, physics and input, as `velmora play-stage PickFlower N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=PickFlowerStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(PickFlower, 6);
}  // namespace
