// Frames of many particle effects alive at once (about 3000 particles).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using namespace Velmora::Engine;

void BM_ParticleEffectsFrame(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* object = world.CreateGameObject("Effect");
    auto effect = std::make_shared<ParticleSystem>();
    effect->SetRateOverTime(30.0F);
    effect->startLifetime = {1.5F, 2.5F};
    effect->gravityModifier = 0.2F;
    effect->endColor = Color(1, 1, 1, 0);
    object->AttachComponent(std::move(effect));
  }
  for (int i = 0; i < 180; ++i) world.Step(1.0F / 60.0F);  // fill up to the steady state
  for (auto _ : state) world.Step(1.0F / 60.0F);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleEffectsFrame)->Arg(50);

}  // namespace
