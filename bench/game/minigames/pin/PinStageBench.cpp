// The shipped pin stages played by their solutions, headless through the real
// scene, physics and input, as `velmora play-stage Pin N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=PinStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(Pin, 13);
}  // namespace
