// A pin level left to run headless for 600 s of game time, as
// `velmora --headless --scene Pin --stage 13 --seconds 600` runs it: game
// seconds over wall seconds (how many times faster than real time), and the
// CPU time of its frames (median, 99th percentile, the heaviest, and the
// heaviest as a share of a 60 Hz frame).
//
//   build/bench/velmora_bench --benchmark_filter=PinLevelRealTime
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/Runner.h"
#include "bench/common/StagePlayTimings.h"
#include "engine/core/StartupHooks.h"

namespace {

using namespace Velmora;

void PinLevelRealTime(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const auto save = std::filesystem::temp_directory_path() / "velmora-pin-real-time-bench";
  std::vector<double> frames;
  // Where the heaviest frame fell: its number and the game time it began at.
  std::vector<double> frameStarts;
  double wallSeconds = 0.0;
  double gameSeconds = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(save);
    App::Options options;
    options.headless = true;
    options.scene = "Pin";
    options.stage = stage;
    options.seed = 1;
    options.dataDir = save.string();
    options.seconds = 600.0;
    Engine::StartupHooks::ResetRunState();
    const auto start = std::chrono::steady_clock::now();
    App::Runner runner(options);
    double last = 0.0;
    runner.AddFrameObserver([&](Engine::World& world) {
      const double now = Bench::CpuMicros();
      if (last > 0.0) {
        frames.push_back(now - last);
        frameStarts.push_back(world.GetTime().unscaledTime - world.GetTime().unscaledDeltaTime);
      }
      last = Bench::CpuMicros();
      return true;
    });
    if (!runner.Start()) {
      state.SkipWithError("the level did not start");
      return;
    }
    last = Bench::CpuMicros();
    runner.Loop();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += runner.GetWorld().GetTime().unscaledTime;
  }
  std::filesystem::remove_all(save);
  const double heaviest = Bench::Percentile(frames, 1.0);
  state.counters["game_over_wall"] = gameSeconds / wallSeconds;
  state.counters["frame_median_us"] = Bench::Percentile(frames, 0.5);
  state.counters["frame_p99_us"] = Bench::Percentile(frames, 0.99);
  state.counters["frame_max_us"] = heaviest;
  state.counters["frame_max_share_of_16.7ms"] = heaviest / 16667.0;
  if (!frames.empty()) {
    const auto at = std::ranges::max_element(frames) - frames.begin();
    state.counters["frame_max_index"] = static_cast<double>(at);
    state.counters["frame_max_game_s"] = frameStarts[static_cast<size_t>(at)];
    // The first frame also carries what the process does once, the first time it is needed (the
    // system's font lookup for the first text laid out, the text table): the heaviest of the rest.
    if (frames.size() > 1) {
      const auto later = std::max_element(frames.begin() + 1, frames.end());
      state.counters["later_frame_max_us"] = *later;
      state.counters["later_frame_max_share_of_16.7ms"] = *later / 16667.0;
      state.counters["later_frame_max_game_s"] = frameStarts[static_cast<size_t>(later - frames.begin())];
    }
  }
}
BENCHMARK(PinLevelRealTime)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
