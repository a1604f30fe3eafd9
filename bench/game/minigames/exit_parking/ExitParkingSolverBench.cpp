// The breadth-first solver over every reachable state of a shipped stage (the
// search does not stop at the first solution: validation also asks whether any
// other car can reach the exit), with the states it reached and states a second.
//
//   build/bench/velmora_bench --benchmark_filter=ExitParkingSolver
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "game/minigames/exit_parking/ExitParkingBoard.h"
#include "game/minigames/exit_parking/ExitParkingSolver.h"

namespace {

using namespace Velmora;
using namespace Velmora::Game::ExitParking;

ExitParkingBoard ShippedBoard(int stage) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Engine::World world;
  world.SuspendActivation();
  const auto prefab = Engine::Prefab::Load("ExitParkingStage0" + std::to_string(stage));
  Engine::LoadReport report;
  Engine::GameObject* root = prefab ? Engine::BuildPrefab(world, *prefab, nullptr, report) : nullptr;
  std::vector<std::string> problems;
  return root != nullptr ? ExitParkingBoard::FromStage(*root, problems) : ExitParkingBoard{};
}

void ExitParkingSolver_Stage(benchmark::State& state) {
  const ExitParkingBoard board = ShippedBoard(static_cast<int>(state.range(0)));
  const ExitParkingSolver solver(board);
  std::size_t states = 0;
  int par = -1;
  for (auto _ : state) {
    const ExitParkingSolution solution = solver.Solve();
    states = solution.statesReached;
    par = solution.par.value_or(-1);
    benchmark::DoNotOptimize(states);
  }
  state.counters["states"] = static_cast<double>(states);
  state.counters["par"] = par;
  state.counters["states_per_second"] =
      benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}
// Stage 5 is the hardest (par 11); 3 and 4 for comparison.
BENCHMARK(ExitParkingSolver_Stage)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
