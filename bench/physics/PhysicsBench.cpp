// One physics step with 200 bodies on a floor, and 1,000 ray casts into the same scene.
#include <benchmark/benchmark.h>

#include "bench/physics/FloorOfBodies.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Engine;

// Seconds simulated by one step; the 50 settling steps in BuildScene add up to one second.
constexpr float kStep = 0.02F;

// The floor of 200 bodies, settled for a second.
void BuildScene(World& world) {
  Bench::BuildFloorOfBodies(world);
  auto& physics = world.GetSystem<PhysicsWorld>();
  for (int i = 0; i < 50; ++i) physics.Simulate(kStep);
}

// 1,000 rays straight down over a 40 x 25 grid; returns how many hit.
int CastGrid() {
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i % 40) * 0.4F - 8.0F;
    // Integer division gives the row, 0 to 24. The last ray, i = 999, falls at x 7.6, z 6.4, so
    // the grid stays well inside the floor's 30 units to each side.
    const float z = static_cast<float>(i / 40) * 0.6F - 8.0F;
    if (Physics::Raycast(Ray({x, 10, z}, Vectors::Down), 20.0F)) ++hits;
  }
  return hits;
}

void PhysicsStep200Bodies(benchmark::State& state) {
  World world;
  BuildScene(world);
  auto& physics = world.GetSystem<PhysicsWorld>();
  // The scene is built once, so each iteration carries on from where the last one left the bodies.
  for (auto _ : state) physics.Simulate(kStep);
}
BENCHMARK(PhysicsStep200Bodies)->Unit(benchmark::kMillisecond);

void Raycasts1000(benchmark::State& state) {
  World world;
  BuildScene(world);
  for (auto _ : state) benchmark::DoNotOptimize(CastGrid());
}
BENCHMARK(Raycasts1000)->Unit(benchmark::kMillisecond);

void StepAndRaycasts(benchmark::State& state) {
  World world;
  BuildScene(world);
  auto& physics = world.GetSystem<PhysicsWorld>();
  // Unlike Raycasts1000, where nothing moves between casts, the rays here query a scene that has
  // just been stepped.
  for (auto _ : state) {
    physics.Simulate(kStep);
    benchmark::DoNotOptimize(CastGrid());
  }
}
BENCHMARK(StepAndRaycasts)->Unit(benchmark::kMillisecond);

}  // namespace
