// The shipped Taxi and TaxiToPark stages played by their solutions, headless
// through the real scene, physics and input, as `velmora play-stage` plays them.
//
//   build/bench/velmora_bench --benchmark_filter=TaxiStage
#include "bench/common/StagePlayTimings.h"

namespace {
VELMORA_STAGE_BENCH(Taxi, 4);
VELMORA_STAGE_BENCH(TaxiToPark, 4);
}  // namespace
