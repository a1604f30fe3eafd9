// What the room's shops cost: building both panels with a cell per skin and
// furniture row (done once per room visit), and a frame with every cell
// watching the coins, the worn skins and the furniture choices.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/room/SkinShopController.h"
#include "game/save/DataSerializer.h"

namespace {

using namespace Velmora;

class ShopBench {
 public:
  ShopBench() : m_save(std::filesystem::temp_directory_path() / "velmora-shops-bench") {
    std::filesystem::remove_all(m_save);
    DataSerializer::Open(m_save);
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
    prefab = Engine::Prefab::Load("Shops");
  }
  ~ShopBench() { std::filesystem::remove_all(m_save); }

  // Both panels under a canvas, started.
  Room::SkinShopController* Build(Engine::World& world) const {
    Engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* shops = Engine::Instantiate(*prefab, &canvas->GetTransform());
    world.Step(1.0F / 60.0F);
    return shops->GetComponent<Room::SkinShopController>();
  }

  std::shared_ptr<const Engine::Prefab> prefab;

 private:
  std::filesystem::path m_save;
};

void ShopsBuild(benchmark::State& state) {
  ShopBench bench;
  for (auto _ : state) {
    Engine::World world;
    benchmark::DoNotOptimize(bench.Build(world));
  }
}
BENCHMARK(ShopsBuild)->Unit(benchmark::kMillisecond);

void ShopsFrame(benchmark::State& state) {
  ShopBench bench;
  Engine::World world;
  Room::SkinShopController* shop = bench.Build(world);
  shop->SetButtonState(false);
  for (auto _ : state) world.Step(1.0F / 60.0F);
  state.counters["cells"] =
      static_cast<double>(shop->maleSkinUIs.size() + shop->femaleSkinUIs.size() + shop->furnitureUIs.size());
}
BENCHMARK(ShopsFrame)->Unit(benchmark::kMicrosecond);

// The same frame with both panels hidden, as in the room view: only the watchers run.
void ShopsFrameHidden(benchmark::State& state) {
  ShopBench bench;
  Engine::World world;
  Room::SkinShopController* shop = bench.Build(world);
  shop->GetTransform().Find("SkinPanel")->GetGameObject().SetActive(false);
  shop->GetTransform().Find("FurniturePanel")->GetGameObject().SetActive(false);
  for (auto _ : state) world.Step(1.0F / 60.0F);
}
BENCHMARK(ShopsFrameHidden)->Unit(benchmark::kMicrosecond);

}  // namespace
