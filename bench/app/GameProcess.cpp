/*
 * Spawns the game binary with its own data folder, waits for it and returns how it ended, how long
 * it took and, if asked, what it printed.
 */
#include "bench/app/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace Velmora::Bench {

GameRun RunGame(const std::vector<std::string>& options, bool keepOutput) {
  namespace fs = std::filesystem;
  // The process id keeps benchmarks running side by side apart, but runs within one process share
  // the folder and must follow one another.
  const fs::path folder = fs::temp_directory_path() / ("velmora-bench-run-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string outFile = (folder / "out.txt").string();
  std::vector<std::string> args{VELMORA_BINARY};
  args.insert(args.end(), options.begin(), options.end());
  args.emplace_back("--data-dir");
  args.push_back((folder / "data").string());
  std::vector<char*> argv;
  // These pointers reach into the strings of args, so args must not change from here until the
  // spawn.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, keepOutput ? outFile.c_str() : "/dev/null",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  GameRun run;
  run.status = "not started";
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // The result is an error number, 0 on success; after a failure the run keeps "not started" and a
  // time of 0.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Taken straight after the wait, so reading the output back is not timed.
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.status = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                   : "signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (keepOutput) {
      std::ifstream file(outFile, std::ios::binary);
      run.out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  }
  // The output file goes with the folder, so it has to be read before this.
  fs::remove_all(folder);
  return run;
}

}  // namespace Velmora::Bench
