// What a skin change costs: destroying the old model and building the new
// one (the shared body with its face, hair and clothes, recoloured, animator
// bound), and a frame of a couple of shipped characters playing their states.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/ModelController.h"

namespace {

using namespace Velmora;

Game::ModelController& Character(Engine::World& world, float x) {
  Engine::GameObject* holder = world.CreateGameObject("Character");
  holder->GetTransform().SetPosition({x, 0, 0});
  auto* character = holder->AddComponent<Game::ModelController>();
  character->animCtrl.name = "CoupleController";
  character->applyRootMotion = false;
  return *character;
}

void SkinChange(benchmark::State& state) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Engine::World world;
  auto& character = Character(world, 0);
  const char* skins[] = {"girl_02", "girl_07", "boy_04", "boy_09"};
  int i = 0;
  for (auto _ : state) {
    character.SetSkin(skins[i++ % 4]);
    world.Step(1.0F / 60.0F);  // the old model goes at the end of the frame
  }
}
BENCHMARK(SkinChange)->Unit(benchmark::kMicrosecond);

void CharactersFrame(benchmark::State& state) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  Engine::World world;
  const char* states[] = {"Walk", "Dance", "HappyIdle", "Talking"};
  for (int i = 0; i < state.range(0); ++i) {
    auto& character = Character(world, static_cast<float>(i));
    character.SetSkin(i % 2 == 0 ? "boy_03" : "girl_05");
    character.PlayAnimation(states[i % 4], 0.0F);
  }
  for (auto _ : state) world.Step(1.0F / 60.0F);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CharactersFrame)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
