// The fluid solver against its plain O(n^2) reference on N particles in a box
// (a block twenty rows deep released on the box's floor), at 2,000 and 8,000 particles, in one run:
// CPU time per step, particles a millisecond, heap allocations per steady
// step, and the solver's split (grid sort, neighbour lists, iterations,
// contacts). Compare FluidSolverStep/2000 with FluidReferenceStep/2000 (the
// solver's lead), and FluidSolverStep/8000 with /2000 (its growth).
//
//   build/bench/velmora_bench --benchmark_filter=Fluid
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/common/AllocationCounter.h"
#include "bench/common/StagePlayTimings.h"
#include "engine/fluid/FluidSimulation.h"
#include "tests/engine/fluid/FluidReferenceSolver.h"

namespace {

using Velmora::Engine::FluidSettings;
using Velmora::Engine::FluidShape;
using Velmora::Engine::FluidSimulation;
using Velmora::Engine::Vector2;

constexpr int kRows = 20;

// A box exactly as wide as the block, so that every count fills it to the same depth and each
// particle has as many neighbours at any count.
float BoxWidth(int count, float diameter) {
  const int columns = (count + kRows - 1) / kRows;
  return static_cast<float>(columns) * diameter;
}

FluidSettings DamBreakSettings(int count) {
  FluidSettings settings;
  settings.radius = 0.005F;
  const float half = BoxWidth(count, settings.Diameter()) * 0.5F;
  settings.boundsMin = {-half - 0.2F, -0.3F};
  settings.boundsMax = {half + 0.2F, 1.6F};
  settings.capacity = 20000;
  return settings;
}

std::vector<std::optional<FluidShape>> DamBreakBox(int count, float diameter) {
  auto box = [](Vector2 centre, Vector2 half) {
    FluidShape shape;
    shape.centre = centre;
    shape.halfExtents = half;
    return std::optional<FluidShape>(shape);
  };
  const float half = BoxWidth(count, diameter) * 0.5F;
  return {box({0.0F, -0.05F}, {half + 0.1F, 0.05F}), box({-half - 0.05F, 0.5F}, {0.05F, 0.6F}),
          box({half + 0.05F, 0.5F}, {0.05F, 0.6F})};
}

// A block of `count` particles twenty rows deep, one diameter apart, filling the box's floor.
template <class Solver>
void DamBreak(Solver& solver, int count, float diameter) {
  const int columns = (count + kRows - 1) / kRows;
  const float left = -BoxWidth(count, diameter) * 0.5F + diameter * 0.5F;
  for (int i = 0; i < count; ++i)
    solver.Add({left + static_cast<float>(i % columns) * diameter,
                diameter * 0.55F + static_cast<float>(i / columns) * diameter},
               {0.0F, 0.0F});
}

void FluidSolverStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const FluidSettings settings = DamBreakSettings(count);
  FluidSimulation solver(settings);
  const auto box = DamBreakBox(count, settings.Diameter());
  DamBreak(solver, static_cast<int>(state.range(0)), settings.Diameter());
  for (int warm = 0; warm < 10; ++warm) solver.Step(0.02F, box);
  FluidSimulation::Split split;
  std::uint64_t allocations = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    const std::uint64_t before = Velmora::Bench::AllocationCount();
    solver.Step(0.02F, box);
    allocations += Velmora::Bench::AllocationCount() - before;
    const auto& last = solver.LastSplit();
    split.grid += last.grid;
    split.neighbours += last.neighbours;
    split.iterations += last.iterations;
    split.contacts += last.contacts;
    ++steps;
  }
  const double n = static_cast<double>(steps);
  state.counters["particles"] = static_cast<double>(solver.Count());
  state.counters["pairs_per_particle"] = static_cast<double>(solver.PairCount()) / static_cast<double>(solver.Count());
  state.counters["particles_per_ms"] =
      benchmark::Counter(static_cast<double>(solver.Count()) * n / 1000.0, benchmark::Counter::kIsRate);
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / n;
  state.counters["grid_us"] = split.grid / n * 1e6;
  state.counters["neighbours_us"] = split.neighbours / n * 1e6;
  state.counters["iterations_us"] = split.iterations / n * 1e6;
  state.counters["contacts_us"] = split.contacts / n * 1e6;
}
BENCHMARK(FluidSolverStep)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void FluidReferenceStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const FluidSettings settings = DamBreakSettings(count);
  Velmora::Tests::FluidReferenceSolver reference(settings);
  const auto box = DamBreakBox(count, settings.Diameter());
  DamBreak(reference, static_cast<int>(state.range(0)), settings.Diameter());
  for (auto _ : state) reference.Step(0.02F, box);
  state.counters["particles"] = static_cast<double>(reference.Positions().size());
}
BENCHMARK(FluidReferenceStep)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Median CPU microseconds of `steps` steps of a dam break of `count` particles, after ten to settle.
template <class Solver>
double MedianStepMicros(int count, int steps) {
  const FluidSettings settings = DamBreakSettings(count);
  Solver solver(settings);
  const auto box = DamBreakBox(count, settings.Diameter());
  DamBreak(solver, count, settings.Diameter());
  for (int warm = 0; warm < 10; ++warm) solver.Step(0.02F, box);
  std::vector<double> micros;
  for (int i = 0; i < steps; ++i) {
    const double start = Velmora::Bench::CpuMicros();
    solver.Step(0.02F, box);
    micros.push_back(Velmora::Bench::CpuMicros() - start);
  }
  return Velmora::Bench::Percentile(micros, 0.5);
}

// The figures side by side in one run: the solver's lead over the reference at 2,000 and 8,000 particles, and
// what four times the particles cost it.
void FluidVsReference(benchmark::State& state) {
  double solver1 = 0.0, solver4 = 0.0, reference1 = 0.0, reference4 = 0.0;
  for (auto _ : state) {
    solver1 = MedianStepMicros<FluidSimulation>(2000, 40);
    solver4 = MedianStepMicros<FluidSimulation>(8000, 20);
    reference1 = MedianStepMicros<Velmora::Tests::FluidReferenceSolver>(2000, 3);
    reference4 = MedianStepMicros<Velmora::Tests::FluidReferenceSolver>(8000, 1);
  }
  state.counters["solver_2000_us"] = solver1;
  state.counters["solver_8000_us"] = solver4;
  state.counters["reference_2000_us"] = reference1;
  state.counters["reference_8000_us"] = reference4;
  state.counters["lead_at_2000"] = reference1 / solver1;
  state.counters["lead_at_8000"] = reference4 / solver4;
  state.counters["solver_4x_growth"] = solver4 / solver1;
}
BENCHMARK(FluidVsReference)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
