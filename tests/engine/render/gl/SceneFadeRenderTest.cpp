// Pixels of a scene change: the frame drawn right after a load still shows
// the old scene (not the new one half-built), the new scene's first shown
// frame lies under nearly all of the old picture, and the old picture is gone
// once the fade has run. A world without a fade cuts as before.
#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/render/SceneFade.h"
#include "engine/ui/Image.h"
#include "tests/common/RenderHarness.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 108;
constexpr int kHeight = 192;

// Turns its image green in Start: before that, the scene is half-built (blue).
class Finisher final : public Behaviour {
 public:
  void Start() override { GetGameObject().GetComponent<Image>()->color = Color(0, 1, 0, 1); }
};

void FullScreenImage(World& w, const Color& color, bool finish) {
  Canvas& canvas = MakeCanvas(w);
  RectTransform& rect = MakeRect(w, canvas.GetTransform(), "Fill", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  AddTo<Image>(rect).color = color;
  if (finish) rect.GetGameObject().AddComponent<Finisher>();
}

class SceneFadeRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("RedScene", [](World& w) {
      FullScreenImage(w, Color(1, 0, 0, 1), false);
      return true;
    });
    SceneRegistry::Register("BuiltInStart", [](World& w) {
      FullScreenImage(w, Color(0, 0, 1, 1), true);
      return true;
    });
  }
  void TearDown() override {
    SceneRegistry::Unregister("RedScene");
    SceneRegistry::Unregister("BuiltInStart");
  }
  Rgb Middle(World& world) {
    auto frame = RenderWorld(world, kWidth, kHeight);
    if (!frame) {
      ADD_FAILURE() << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
      return {};
    }
    return frame->At(kWidth / 2.0F, kHeight / 2.0F);
  }
};

TEST_F(SceneFadeRenderTest, TheFrameAfterALoadShowsTheOldSceneThenTheBuiltSceneFadesIn) {
  World world;
  SceneFade& fade = world.GetSystem<SceneFade>();
  world.LoadSceneNow("RedScene");
  world.Run(3, kUiFrame);
  EXPECT_TRUE(Middle(world).Near(Rgb::Hex(0xFF0000))) << Middle(world);

  world.LoadScene("BuiltInStart");
  world.Step(kUiFrame);
  const Rgb held = Middle(world);
  EXPECT_TRUE(held.Near(Rgb::Hex(0xFF0000))) << "the half-built scene (blue) must not show: " << held;

  world.Step(kUiFrame);
  const Rgb first = Middle(world);
  EXPECT_EQ(first.b, 0) << "the first shown frame is the built scene: " << first;
  EXPECT_GT(first.r, 200) << "under the old picture: " << first;
  EXPECT_GT(first.g, 0) << first;

  world.Run(static_cast<int>(fade.Seconds() / kUiFrame) + 1, kUiFrame);
  EXPECT_TRUE(Middle(world).Near(Rgb::Hex(0x00FF00))) << Middle(world);
}

TEST_F(SceneFadeRenderTest, AWorldWithoutAFadeCutsAndShowsWhatStandsAfterTheLoad) {
  World world;
  world.LoadSceneNow("RedScene");
  world.Run(3, kUiFrame);
  EXPECT_TRUE(Middle(world).Near(Rgb::Hex(0xFF0000)));
  world.LoadScene("BuiltInStart");
  world.Step(kUiFrame);
  EXPECT_TRUE(Middle(world).Near(Rgb::Hex(0x0000FF))) << Middle(world);
}

}  // namespace
}  // namespace Velmora::Tests
