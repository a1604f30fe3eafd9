// Per-frame cost of running tweens and pending tasks: one world frame with N
// of them, against an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Velmora::Engine;  // NOLINT

constexpr float kFrame = 1.0F / 60.0F;

void EmptyFrame(benchmark::State& state) {
  World world;
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(EmptyFrame);

// N endless yoyo moves, each on its own object.
void ActiveTweens(benchmark::State& state) {
  World world;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Transform& t = world.CreateGameObject("Mover")->GetTransform();
    Tweens::LocalMoveX(t, 1.0F, 1.5F).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ActiveTweens)->Arg(100)->Arg(1000)->Arg(10000);

// N tasks waiting on a long delay: each is tested every frame.
void PendingTasks(benchmark::State& state) {
  World world;
  const auto count = static_cast<int>(state.range(0));
  auto waiter = []() -> Task { co_await Delay(1.0e9F); };
  for (int i = 0; i < count; ++i) StartTask(waiter());
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PendingTasks)->Arg(100)->Arg(1000)->Arg(10000);

// N tasks that wake every frame (resumed and suspended again each frame).
void TasksResumedEachFrame(benchmark::State& state) {
  World world;
  const auto count = static_cast<int>(state.range(0));
  auto ticker = []() -> Task {
    for (;;) co_await NextFrame();
  };
  for (int i = 0; i < count; ++i) StartTask(ticker());
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TasksResumedEachFrame)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
