// Draw calls of every level scene's busiest moment: each scene's last stage is
// played by its solution, and every 30th frame is drawn at 540x960 through a
// hidden context; the counters give the most draw calls (and meshes) of a frame.
// Needs a display or SDL's offscreen driver:
//
//   xvfb-run -a build/bench/velmora_bench --benchmark_filter=SceneDrawCalls
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/gl/RenderDevice.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace {

using namespace Velmora;

void SceneDrawCalls(benchmark::State& state) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  int busiest = 0;
  std::string busiestScene;
  for (auto _ : state) {
    for (const auto& scene : LevelStages::Scenes()) {
      const int stage = LevelStages::Count(scene).value_or(0);
      auto solution = stage > 0 ? StageSolution::For(scene, stage) : nullptr;
      if (!solution) continue;
      App::StagePlaySettings settings;
      int frame = 0;
      int calls = 0;
      int meshes = 0;
      settings.afterFrame = [&](Engine::World& world) {
        if (++frame % 30 != 0) return;
        Engine::Gl::RenderDevice* device = Engine::Gl::RenderDevice::Acquire();
        if (device == nullptr) return;
        device->RenderPixels(world, 540, 960);
        calls = std::max(calls, device->Renderer().LastStats().drawCalls);
        meshes = std::max(meshes, device->Renderer().LastStats().meshesDrawn);
      };
      App::StagePlayer::Play(*solution, solution->solution, settings);
      state.counters[scene + "_calls"] = calls;
      state.counters[scene + "_meshes"] = meshes;
      if (calls > busiest) {
        busiest = calls;
        busiestScene = scene;
      }
    }
  }
  state.counters["busiest_calls"] = busiest;
  state.SetLabel("busiest: " + busiestScene);
}
BENCHMARK(SceneDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
