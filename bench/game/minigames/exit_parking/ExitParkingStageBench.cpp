// The shipped exit parking stages played by their solutions, headless through
// the real scene, physics and input, as `velmora play-stage ExitParking N` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=ExitParkingStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(ExitParking, 5);
}  // namespace
