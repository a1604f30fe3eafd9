// Memory over a long play: `velmora --headless --autoplay --laps 2` plays the
// whole ladder twice round from a fresh save in a process of its own, and its
// summary gives the peak resident memory (VmHWM) and the most resident memory
// after each of the first and the last hundred levels (VmRSS, read once a
// level and its screens are done; ladder.csv has it a level). Growth is the
// last hundred's over the first hundred's. Each figure is the median of the runs.
//
//   build/bench/velmora_bench --benchmark_filter=AutoplayMemory
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

#include "bench/app/GameProcess.h"
#include "bench/common/StagePlayTimings.h"

namespace {

void AutoplayMemory(benchmark::State& state) {
  std::vector<double> peak;
  std::vector<double> first;
  std::vector<double> last;
  std::vector<double> growth;
  const std::regex line(
      R"(peak memory: ([0-9.]+) MiB; resident after the first (\d+) levels at most ([0-9.]+) MiB, after the last \d+ )"
      R"(([0-9.]+) MiB \(([-+0-9.]+)%\))");
  for (auto _ : state) {
    const Velmora::Bench::GameRun run =
        Velmora::Bench::RunGame({"--headless", "--autoplay", "--seed", "7", "--laps", "2"}, true);
    std::smatch match;
    if (!run.ok || !std::regex_search(run.out, match, line)) {
      // What the run said last, with how it ended, for a look.
      static std::string why;
      const auto tail = run.out.size() > 600 ? run.out.substr(run.out.size() - 600) : run.out;
      why = "the autoplay did not end clean with its memory figures (" + run.status + "): " + tail;
      state.SkipWithError(why.c_str());
      return;
    }
    peak.push_back(std::stod(match[1]));
    first.push_back(std::stod(match[3]));
    last.push_back(std::stod(match[4]));
    growth.push_back(std::stod(match[5]));
    state.counters["levels_a_window"] = std::stod(match[2]);
  }
  using Velmora::Bench::Percentile;
  state.counters["peak_MiB"] = Percentile(peak, 0.5);
  state.counters["first_hundred_MiB"] = Percentile(first, 0.5);
  state.counters["last_hundred_MiB"] = Percentile(last, 0.5);
  state.counters["growth_pct"] = Percentile(growth, 0.5);
}
BENCHMARK(AutoplayMemory)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
