/*
 * Finds which naive plays of each stage end in a clear. Explore gathers the solutions and plays of
 * the stages, flattens the plays into one job list and has them played, in child processes where
 * fork exists and more than one worker is wanted. Results come back by job index, so it does not
 * matter which child finishes first; jobs without a result are played in this process. Jobs point
 * into the gathered plays, which must stay unchanged until the shares are filled.
 */
#include "app/stages/naive/NaivePlayExplorer.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/stages/StagePlayer.h"
#include "app/stages/naive/NaivePlays.h"
#include "engine/core/SceneRegistry.h"
#include "game/tables/LevelStages.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#define VELMORA_NAIVE_FORK 1
#endif

namespace Velmora::App {

namespace {

// Limits only the default; a caller's own job count may be higher.
constexpr int kMostJobs = 8;

struct Job {
  size_t stage = 0;  // index into the stages explored
  const NaivePlay* play = nullptr;
};

// Only the first ending counts: problems such as a second ending afterwards do not undo a clear.
bool Clears(const StageSolution& solution, const NaivePlay& play) {
  const StageLine line = NaivePlays::Line(play);
  return StagePlayer::Play(solution, line).ending == StageEnding::Clear;
}

#ifdef VELMORA_NAIVE_FORK
// Plays the jobs in `workers` child processes, job i in child i % workers; each child writes
// "index result" lines to its pipe. Jobs whose result never came stay unset.
void PlayForked(const std::vector<Job>& jobs, const std::vector<std::shared_ptr<const StageSolution>>& solutions,
                int workers, std::vector<std::optional<bool>>& results) {
  // fork copies unflushed output buffers, and the same text could then be written by both parent
  // and child.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::vector<std::pair<pid_t, int>> children;
  for (int worker = 0; worker < workers; ++worker) {
    int fds[2];
    // Workers not started leave their jobs unset, for Explore to play.
    if (pipe(fds) != 0) break;
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      break;
    }
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      for (size_t i = static_cast<size_t>(worker); i < jobs.size(); i += static_cast<size_t>(workers)) {
        const bool cleared = Clears(*solutions[jobs[i].stage], *jobs[i].play);
        std::fprintf(out, "%zu %d\n", i, cleared ? 1 : 0);
        // Flushed line by line, so that results already found survive if a later play brings the
        // child down.
        std::fflush(out);
      }
      std::fclose(out);
      // Leaves without running the exit handlers and static destructors copied from the parent.
      _exit(0);
    }
    // While the parent held the write end open, reading would never reach the end of the pipe.
    close(fds[1]);
    children.emplace_back(pid, fds[0]);
  }
  for (const auto& [pid, fd] : children) {
    FILE* in = fdopen(fd, "r");
    size_t index = 0;
    int cleared = 0;
    while (in != nullptr && std::fscanf(in, "%zu %d", &index, &cleared) == 2)
      if (index < results.size()) results[index] = cleared != 0;
    if (in != nullptr) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
  }
}
#endif

}  // namespace

std::vector<NaiveStage> NaivePlayExplorer::AllStages() {
  std::vector<NaiveStage> stages;
  for (const auto& scene : NaivePlays::Scenes()) {
    const auto count = LevelStages::Count(scene);
    if (!count || !Engine::SceneRegistry::Exists(scene)) continue;
    for (int stage = 1; stage <= *count; ++stage) stages.push_back({scene, stage});
  }
  return stages;
}

std::vector<NaiveShare> NaivePlayExplorer::Explore(const std::vector<NaiveStage>& stages, int jobs) {
  // The three lists stay in step: entry s of each belongs to the same stage, also when that stage
  // has no solution.
  std::vector<NaiveShare> shares;
  std::vector<std::shared_ptr<const StageSolution>> solutions;
  std::vector<std::vector<NaivePlay>> plays;
  for (const auto& [scene, stage] : stages) {
    NaiveShare share;
    share.scene = scene;
    share.stage = stage;
    auto solution = StageSolution::For(scene, stage);
    std::vector<NaivePlay> made;
    if (!solution)
      share.problem = "the stage has no solution";
    else
      made = NaivePlays::For(*solution, share.problem);
    share.plays = static_cast<int>(made.size());
    shares.push_back(std::move(share));
    solutions.push_back(std::move(solution));
    plays.push_back(std::move(made));
  }
  std::vector<Job> work;
  for (size_t s = 0; s < plays.size(); ++s)
    for (const auto& play : plays[s]) work.push_back({s, &play});
  std::vector<std::optional<bool>> results(work.size());
  // hardware_concurrency may return 0, which becomes 1; 16 becomes 8.
  if (jobs <= 0) jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostJobs);
  // No more workers than plays; with no plays this is 0 and nothing is forked.
  jobs = std::min<int>(jobs, static_cast<int>(work.size()));
#ifdef VELMORA_NAIVE_FORK
  if (jobs > 1) PlayForked(work, solutions, jobs, results);
#endif
  // What no worker told (one job, no fork, a worker that died) is played here.
  for (size_t i = 0; i < work.size(); ++i)
    if (!results[i]) results[i] = Clears(*solutions[work[i].stage], *work[i].play);
  for (size_t i = 0; i < work.size(); ++i) {
    if (!*results[i]) continue;
    NaiveShare& share = shares[work[i].stage];
    share.clearing.push_back(work[i].play->name);
    if (work[i].play->everyPinFast) share.clearingFast.push_back(work[i].play->name);
  }
  return shares;
}

}  // namespace Velmora::App
