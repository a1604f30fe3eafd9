// The shipped kiss stages played by their solutions, headless through the real
// scene, physics and input, as `velmora play-stage Kiss N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=KissStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(Kiss, 10);
}  // namespace
