// What drawing a busy screen costs: 200 UI images (plain colours and a few
// pictures) and 50 texts of Chinese and digits over a 3D box, rendered into
// the offscreen frame at 540 x 960. Reports the CPU time of a frame (the
// device is waited for, so GPU time on the software rasteriser shows in the
// real time) and the draw calls of a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Velmora::Engine;

void BuildBusyScreen(World& world) {
  GameObject* camera = world.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 0, -10});
  world.CreateGameObject("Box")->AddComponent<MeshRenderer>()->GetMaterial().color = Color(1.0F, 0.36F, 0.54F);
  GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 200; ++i) {
    GameObject* cell = world.CreateGameObject("Cell", &canvas->GetTransform());
    auto& rect = RectTransform::Of(*cell);
    rect.sizeDelta = {90, 90};
    rect.SetAnchoredPosition(
        {-495.0F + static_cast<float>(i % 10) * 110.0F, -930.0F + static_cast<float>(i / 10) * 95.0F});
    auto* image = cell->AddComponent<Image>();
    image->color = Color(1.0F, 0.78F, 0.24F, 0.9F);
    // A few pictures, two of them different, break the batch where they change.
    if (i % 50 == 0) image->SetPicture("quadrants.png");
    if (i % 50 == 25) image->SetPicture("TestButton.png");
    if (i % 4 == 0) {
      GameObject* label = world.CreateGameObject("Label", &cell->GetTransform());
      RectTransform::Of(*label).Stretch();
      auto* text = label->AddComponent<Text>();
      text->text = "金币" + std::to_string(i * 37);
      text->fontSize = 32;
      text->alignment = TextAnchor::MiddleCenter;
    }
  }
}

void BM_RenderBusyUiScreen(benchmark::State& state) {
  Screen::SetSize(540, 960);
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  Gl::RenderDevice* device = Gl::RenderDevice::Acquire();
  if (device == nullptr) {
    state.SkipWithError("no graphics device (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)");
    return;
  }
  World world;
  BuildBusyScreen(world);
  world.Step(1.0F / 60.0F);
  Gl::FrameStats stats;
  for (auto _ : state) {
    stats = device->Renderer().Render(world, 540, 960);
    glFinish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["ui_draw_calls"] = stats.uiDrawCalls;
}
BENCHMARK(BM_RenderBusyUiScreen)->Unit(benchmark::kMillisecond);

}  // namespace
