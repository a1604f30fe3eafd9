// The shipped can and bee stages played by their solutions, headless through
// the real scene, physics and input, as `velmora play-stage Can N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter='CanStage|BeeStage'
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(Can, 7);
VELMORA_STAGE_BENCH(Bee, 7);
}  // namespace
