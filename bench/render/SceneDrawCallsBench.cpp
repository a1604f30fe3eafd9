// Draw calls of every level scene's busiest moment: each scene's last stage is
// played by its solution, and every 30th frame is drawn at 540x960 through a
// hidden context; the counters give the most draw calls (and meshes) of a frame
// and the CPU time of drawing it (the median of the frames drawn). The meta
// scenes (the room with each of its shops open and its settings window, the
// gift, the relation, the rewards, the skin views, the introduction and the
// loading screen) are run the same way for eight seconds each.
// Needs a display or SDL's offscreen driver:
//
//   xvfb-run -a build/bench/velmora_bench --benchmark_filter=SceneDrawCalls
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/Runner.h"
#include "bench/common/StagePlayTimings.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/ui/Button.h"

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/gl/RenderDevice.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace {

using namespace Velmora;

// The most draw calls and meshes of the frames drawn, and the CPU time of drawing them.
struct DrawFigures {
  int calls = 0;
  int meshes = 0;
  std::vector<double> drawMicros;

  void Draw(Engine::World& world) {
    Engine::Gl::RenderDevice* device = Engine::Gl::RenderDevice::Acquire();
    if (device == nullptr) return;
    device->RenderPixels(world, 540, 960);
    // Drawn again without reading the pixels back: what a frame of the window costs the CPU.
    const double start = Bench::CpuMicros();
    device->Renderer().Render(world, 540, 960);
    drawMicros.push_back(Bench::CpuMicros() - start);
    calls = std::max(calls, device->Renderer().LastStats().drawCalls);
    meshes = std::max(meshes, device->Renderer().LastStats().meshesDrawn);
  }
};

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
      DrawFigures figures;
      settings.afterFrame = [&](Engine::World& world) {
        if (++frame % 30 == 0) figures.Draw(world);
      };
      App::StagePlayer::Play(*solution, solution->solution, settings);
      state.counters[scene + "_calls"] = figures.calls;
      state.counters[scene + "_meshes"] = figures.meshes;
      state.counters[scene + "_draw_cpu_us"] = Bench::Percentile(figures.drawMicros, 0.5);
      if (figures.calls > busiest) {
        busiest = figures.calls;
        busiestScene = scene;
      }
    }
  }
  state.counters["busiest_calls"] = busiest;
  state.SetLabel("busiest: " + busiestScene);
}
BENCHMARK(SceneDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

// Presses the button at `path` when it is there.
void Press(const char* path) {
  if (Engine::GameObject* object = Engine::GameObject::Find(path))
    if (auto* button = object->GetComponent<Engine::Button>()) button->Click();
}

// A meta scene run headless for eight seconds, drawn every 30th frame; the room opens its skin shop after
// two seconds, its furniture shop after four and its settings window after six.
DrawFigures RunMetaScene(const std::string& scene) {
  const auto save = std::filesystem::temp_directory_path() / "velmora-meta-draw-calls-bench";
  std::filesystem::remove_all(save);
  App::Options options;
  options.headless = true;
  options.scene = scene;
  options.seed = 1;
  options.dataDir = save.string();
  options.frames = 480;
  Engine::StartupHooks::ResetRunState();
  DrawFigures figures;
  {
    App::Runner runner(options);
    int frame = 0;
    runner.AddFrameObserver([&](Engine::World& world) {
      ++frame;
      if (scene == "Room") {
        if (frame == 120) Press("Canvas/RoomUI/SkinButton");
        if (frame == 240) Press("Canvas/Shops/SkinPanel/Body/CloseButton");
        if (frame == 250) Press("Canvas/RoomUI/FurnitureButton");
        if (frame == 360) Press("Canvas/Shops/FurniturePanel/Body/CloseButton");
        if (frame == 370) Press("Canvas/RoomUI/SettingButton");
      }
      if (frame % 30 == 0) figures.Draw(world);
      return true;
    });
    if (runner.Start()) runner.Loop();
  }
  std::filesystem::remove_all(save);
  return figures;
}

void MetaSceneDrawCalls(benchmark::State& state) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  int busiest = 0;
  std::string busiestScene;
  for (auto _ : state) {
    for (const char* scene :
         {"Room", "Gift", "Relation", "FakeReward", "SkinShowcase", "SkinPortraits", "Introduction", "Loading"}) {
      const DrawFigures figures = RunMetaScene(scene);
      state.counters[std::string(scene) + "_calls"] = figures.calls;
      state.counters[std::string(scene) + "_draw_cpu_us"] = Bench::Percentile(figures.drawMicros, 0.5);
      if (figures.calls > busiest) {
        busiest = figures.calls;
        busiestScene = scene;
      }
    }
  }
  state.counters["busiest_calls"] = busiest;
  state.SetLabel("busiest: " + busiestScene);
}
BENCHMARK(MetaSceneDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
