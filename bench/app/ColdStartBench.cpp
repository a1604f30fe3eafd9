// Cold start: the game binary started as a player starts it, with a fresh
// data folder, running to the end of its first frame of the first scene and
// quitting (`velmora --headless --frames 1`, and the same in a window when a
// display is there). The wall time from the spawn to the exit counts the
// exit too, so it is an upper bound of the time to the first frame.
//
//   xvfb-run -a build/bench/velmora_bench --benchmark_filter=ColdStart
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/StagePlayTimings.h"

extern char** environ;

namespace {

// Wall milliseconds of one run of the game with `args`; negative when it failed.
double RunGame(std::vector<std::string> args) {
  const auto data = std::filesystem::temp_directory_path() / "velmora-cold-start-bench";
  std::filesystem::remove_all(data);
  args.insert(args.begin(), VELMORA_BINARY);
  args.insert(args.end(), {"--data-dir", data.string(), "--frames", "1"});
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(data);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

void ColdStart(benchmark::State& state, bool window) {
  if (window && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  std::vector<double> runs;
  for (auto _ : state) {
    const double ms = RunGame(window ? std::vector<std::string>{} : std::vector<std::string>{"--headless"});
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
