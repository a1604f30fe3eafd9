// The shipped pin stages played by their solutions, headless through the real
// scene, physics and input, as `velmora pin-play` plays them. An iteration is
// one whole play (of one stage, or of every stage of the table in turn); the
// counters give the CPU time of one frame (median and 99th percentile over
// every frame played) and of the stage load (the scene loaded and the stage
// built and started; median over the plays).
//
//   build/bench/velmora_bench --benchmark_filter=PinStage
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/minigames/pin/PinSolutionPlayer.h"
#include "game/minigames/pin/PinStageSolution.h"
#include "game/minigames/pin/StageMaster.h"

namespace {

using namespace Velmora::Game::Pin;
using Velmora::Engine::AssetDatabase;

// CPU time of this thread, in microseconds.
double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

struct Timings {
  std::vector<double> frameMicros;
  std::vector<double> loadMicros;
  int plays = 0;
  bool allCleared = true;
  bool missing = false;

  void Play(int stage) {
    auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
    const auto* row = master ? master->Get(stage) : nullptr;
    auto solution = row != nullptr ? PinStageSolution::ForStage(row->name) : nullptr;
    if (!solution) {
      missing = true;
      return;
    }
    PinSolutionPlayer player(stage, solution->solution);
    const double before = CpuMicros();
    const bool started = player.Start();
    loadMicros.push_back(CpuMicros() - before);
    ++plays;
    for (bool going = started; going;) {
      const double start = CpuMicros();
      going = player.StepFrame();
      frameMicros.push_back(CpuMicros() - start);
    }
    allCleared = allCleared && player.Report().outcome == PinOutcome::Clear;
  }

  void Report(benchmark::State& state) const {
    if (missing) state.SkipWithError("a stage or its solution is missing");
    if (!allCleared) state.SkipWithError("a solution did not clear its stage");
    state.counters["frame_median_us"] = Percentile(frameMicros, 0.5);
    state.counters["frame_p99_us"] = Percentile(frameMicros, 0.99);
    state.counters["load_median_ms"] = Percentile(loadMicros, 0.5) / 1e3;
    state.counters["frames_per_play"] =
        plays > 0 ? static_cast<double>(frameMicros.size()) / static_cast<double>(plays) : 0.0;
  }
};

// One stage, by its number.
void PinStageSolution(benchmark::State& state) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  Timings timings;
  for (auto _ : state) timings.Play(static_cast<int>(state.range(0)));
  timings.Report(state);
}
BENCHMARK(PinStageSolution)->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every stage of the table in turn, however many it holds.
void PinStageEverySolution(benchmark::State& state) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
  Timings timings;
  for (auto _ : state)
    for (int stage = 1; master && stage <= master->Max(); ++stage) timings.Play(stage);
  timings.Report(state);
  state.counters["stages"] = master ? master->Max() : 0;
}
BENCHMARK(PinStageEverySolution)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
