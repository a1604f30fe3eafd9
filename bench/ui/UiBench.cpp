// How long text layout and a canvas's per-frame update take.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Velmora::Engine;

// A chat line of mixed Chinese and Latin, wrapped at a balloon's width.
void BM_WrapMixedParagraph(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "今天一起去看电影吧 movie night ";
  for (auto _ : state) {
    auto layout = TextLayout::Build(text, {"", 44.0F, 1.0F}, 600.0F);
    benchmark::DoNotOptimize(layout.Lines().size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WrapMixedParagraph);

// A chat list of N balloons (image + fitted text) in a vertical layout: one
// frame's layout pass and a pointer cast over it.
void BM_CanvasUpdateAndRaycast(benchmark::State& state) {
  World world;
  GameObject* root = world.CreateGameObject("Canvas");
  root->AddComponent<Canvas>();
  GameObject* list = world.CreateGameObject("List", &root->GetTransform());
  auto& listRect = RectTransform::Of(*list);
  listRect.anchorMin = {0, 1};
  listRect.anchorMax = {1, 1};
  listRect.pivot = {0.5F, 1};
  list->AddComponent<VerticalLayoutGroup>()->childForceExpandWidth = true;
  list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* balloon = world.CreateGameObject("Balloon", &list->GetTransform());
    balloon->AddComponent<Image>();
    GameObject* label = world.CreateGameObject("Label", &balloon->GetTransform());
    RectTransform::Of(*label).Stretch();
    label->AddComponent<Text>()->text = "今天一起去看电影吧 movie night " + std::to_string(i);
    balloon->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  }
  auto& canvases = world.GetSystem<CanvasSystem>();
  auto& events = world.GetSystem<EventSystem>();
  for (auto _ : state) {
    canvases.UpdateCanvases();
    benchmark::DoNotOptimize(events.RaycastUI({270.0F, 480.0F}).size());
  }
}
BENCHMARK(BM_CanvasUpdateAndRaycast)->Arg(20)->Arg(200);

}  // namespace
