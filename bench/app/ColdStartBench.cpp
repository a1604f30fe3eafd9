// Cold start: the game binary started as a player starts it, with a fresh
// data folder, running to the end of its first frame of the first scene and
// quitting (`velmora --headless --frames 1`, and the same in a window when a
// display is there). The wall time from the spawn to the exit counts the
// exit too, so it is an upper bound of the time to the first frame.
//
//   xvfb-run -a build/bench/velmora_bench --benchmark_filter=ColdStart
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/app/GameProcess.h"
#include "bench/common/StagePlayTimings.h"

namespace {

// Wall milliseconds of one run to its first frame and out; negative when it failed.
double StartToExitMs(const std::vector<std::string>& args) {
  std::vector<std::string> all = args;
  all.emplace_back("--frames");
  all.emplace_back("1");
  const Velmora::Bench::GameRun run = Velmora::Bench::RunGame(all);
  return run.ok ? run.wallMs : -1.0;
}

void ColdStart(benchmark::State& state, bool window) {
  if (window && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  std::vector<double> runs;
  for (auto _ : state) {
    const double ms = StartToExitMs(window ? std::vector<std::string>{} : std::vector<std::string>{"--headless"});
    if (ms < 0.0) {
      state.SkipWithError("the game did not run to its first frame");
      return;
    }
    runs.push_back(ms);
  }
  state.counters["start_to_exit_median_ms"] = Velmora::Bench::Percentile(runs, 0.5);
  state.counters["start_to_exit_max_ms"] = Velmora::Bench::Percentile(runs, 1.0);
}
BENCHMARK_CAPTURE(ColdStart, Headless, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(ColdStart, Window, true)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
