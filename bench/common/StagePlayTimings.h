// Times the plays of stage solutions (game/level/StageSolution.h), headless
// through the real scene as `velmora play-stage` plays them: the CPU time of
// each frame (median and 99th percentile over every frame played, and the
// median as a share of a 60 Hz frame) and of the start (the run started, the
// scene loaded, the stage built, the first frame). Every mini-game's
// benchmark of its busiest frames is one line:
//
//   VELMORA_STAGE_BENCH(Kiss, 10)   // -> benchmarks StagePlayBench/KissStage/1..10 and
//   EveryStagePlayBench/KissEveryStage
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "bench/common/AllocationCounter.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace Velmora::Bench {

// CPU time of this thread, in microseconds.
inline double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

struct StagePlayTimings {
  std::vector<double> frameMicros;
  std::vector<double> startMicros;
  // Heap allocations of each frame after the first second of a play (the steady frames).
  std::vector<double> steadyAllocations;
  int plays = 0;
  bool allCleared = true;
  bool missing = false;

  void Play(const std::string& scene, int stage) {
    auto solution = StageSolution::For(scene, stage);
    if (!solution) {
      missing = true;
      return;
    }
    App::StagePlaySettings settings;
    double last = CpuMicros();
    std::uint64_t allocationsBefore = AllocationCount();
    int frame = 0;
    settings.afterFrame = [&](Engine::World&) {
      TraceAllocationSites(false);
      const double now = CpuMicros();
      const std::uint64_t allocations = AllocationCount();
      (frame == 0 ? startMicros : frameMicros).push_back(now - last);
      if (frame >= 60) steadyAllocations.push_back(static_cast<double>(allocations - allocationsBefore));
      ++frame;
      // What the timing itself costs is left out of the next frame.
      last = CpuMicros();
      allocationsBefore = AllocationCount();
      TraceAllocationSites(frame >= 60);
    };
    const App::StagePlayReport report = App::StagePlayer::Play(*solution, solution->solution, settings);
    TraceAllocationSites(false);
    ++plays;
    allCleared = allCleared && report.AsExpected(solution->solution);
  }

  void Report(benchmark::State& state) const {
    if (missing) state.SkipWithError("a stage or its solution is missing");
    if (!allCleared) state.SkipWithError("a solution did not clear its stage");
    const double median = Percentile(frameMicros, 0.5);
    state.counters["frame_median_us"] = median;
    state.counters["frame_p99_us"] = Percentile(frameMicros, 0.99);
    state.counters["frame_share_of_16.7ms"] = median / 16667.0;
    state.counters["start_median_ms"] = Percentile(startMicros, 0.5) / 1e3;
    state.counters["allocs_per_steady_frame"] = Percentile(steadyAllocations, 0.5);
    state.counters["allocs_per_steady_frame_p99"] = Percentile(steadyAllocations, 0.99);
    state.counters["frames_per_play"] =
        plays > 0 ? static_cast<double>(frameMicros.size()) / static_cast<double>(plays) : 0.0;
  }
};

inline int StageCount(const std::string& scene) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  return LevelStages::Count(scene).value_or(0);
}

}  // namespace Velmora::Bench

// One stage, by its number (the benchmark's argument).
inline void StagePlayBench(benchmark::State& state, const std::string& scene) {
  using namespace Velmora;
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Bench::StagePlayTimings timings;
  for (auto _ : state) timings.Play(scene, static_cast<int>(state.range(0)));
  timings.Report(state);
}

// Every stage of the scene in turn, however many it has.
inline void EveryStagePlayBench(benchmark::State& state, const std::string& scene) {
  const int count = Velmora::Bench::StageCount(scene);
  Velmora::Bench::StagePlayTimings timings;
  for (auto _ : state)
    for (int stage = 1; stage <= count; ++stage) timings.Play(scene, stage);
  timings.Report(state);
  state.counters["stages"] = count;
}

// Stages 1 to Stages one by one (the table's count is not known before the game's static set-up has run).
#define VELMORA_STAGE_BENCH(Scene, Stages)                                       \
  BENCHMARK_CAPTURE(StagePlayBench, Scene##Stage, std::string(#Scene))           \
      ->DenseRange(1, Stages)                                                    \
      ->Unit(benchmark::kMillisecond)                                            \
      ->Iterations(2);                                                           \
  BENCHMARK_CAPTURE(EveryStagePlayBench, Scene##EveryStage, std::string(#Scene)) \
      ->Unit(benchmark::kMillisecond)                                            \
      ->Iterations(1)
