// Every kind of level scene at its hardest: all its stages are played by
// their solutions, headless (game, engine, physics, fluid and UI layout; no
// drawing), and the stage whose frames cost the most at the 99th percentile
// is reported: its median and 99th-percentile CPU time a frame, the 99th
// percentile as a share of a 60 Hz frame, and the heap allocations of its
// steady frames (after the first second). One benchmark per scene kind:
//
//   build/bench/velmora_bench --benchmark_filter=SceneKindFrame
#include <benchmark/benchmark.h>

#include "bench/common/StagePlayTimings.h"

namespace {

using namespace Velmora;

void SceneKindFrame(benchmark::State& state, const std::string& scene) {
  const int count = Bench::StageCount(scene);
  if (count == 0) {
    state.SkipWithError("the scene has no stages");
    return;
  }
  Bench::StagePlayTimings hardest;
  int hardestStage = 0;
  double hardestP99 = -1.0;
  for (auto _ : state) {
    for (int stage = 1; stage <= count; ++stage) {
      Bench::StagePlayTimings timings;
      timings.Play(scene, stage);
      const double p99 = Bench::Percentile(timings.frameMicros, 0.99);
      if (p99 > hardestP99) {
        hardestP99 = p99;
        hardestStage = stage;
        hardest = std::move(timings);
      }
    }
  }
  hardest.Report(state);
  state.counters["frame_p99_share_of_16.7ms"] = hardestP99 / 16667.0;
  state.counters["hardest_stage"] = hardestStage;
  state.counters["stages"] = count;
}

#define VELMORA_SCENE_KIND_FRAME(Scene) \
  BENCHMARK_CAPTURE(SceneKindFrame, Scene, std::string(#Scene))->Unit(benchmark::kMillisecond)->Iterations(1)

VELMORA_SCENE_KIND_FRAME(Pin);
VELMORA_SCENE_KIND_FRAME(ExitParking);
VELMORA_SCENE_KIND_FRAME(Kiss);
VELMORA_SCENE_KIND_FRAME(PickFlower);
VELMORA_SCENE_KIND_FRAME(PourDrinks);
VELMORA_SCENE_KIND_FRAME(Shopping);
VELMORA_SCENE_KIND_FRAME(Taxi);
VELMORA_SCENE_KIND_FRAME(TaxiToPark);
VELMORA_SCENE_KIND_FRAME(UnLock);
VELMORA_SCENE_KIND_FRAME(Find);
VELMORA_SCENE_KIND_FRAME(Chat);
VELMORA_SCENE_KIND_FRAME(Talk);
VELMORA_SCENE_KIND_FRAME(MealsPayment);
VELMORA_SCENE_KIND_FRAME(Vendor);

}  // namespace
