// A scene change as the renderer is told to show it: not before the new
// scene's first frame has run, then the old picture fading out in real time,
// while the new scene itself starts in the same frame as it would without a
// fade (the fade overlays the scene and delays nothing).
#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "engine/render/SceneFade.h"
#include "engine/ui/PanelPop.h"
#include "engine/ui/UiFeedback.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Notes the frame of its Start and of its first Update.
class FirstFrames final : public Behaviour {
 public:
  static inline int started = -1;
  static inline int updated = -1;
  void Start() override { started = World::Current().GetTime().frameCount; }
  void Update() override {
    if (updated < 0) updated = World::Current().GetTime().frameCount;
  }
};

class SceneFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Register("FadeFrom", [](World& w) {
      w.CreateGameObject("Old");
      return true;
    });
    SceneRegistry::Register("FadeTo", [](World& w) {
      w.CreateGameObject("New")->AddComponent<FirstFrames>();
      // A panel open as the scene is built.
      Canvas& canvas = MakeCanvas(w);
      AddTo<PanelPop>(MakeRect(w, canvas.GetTransform(), "Shop"));
      return true;
    });
    FirstFrames::started = FirstFrames::updated = -1;
  }
  void TearDown() override {
    SceneRegistry::Unregister("FadeFrom");
    SceneRegistry::Unregister("FadeTo");
  }
  // The frame in which the new scene's Start runs, after a load asked for in frame 10.
  static int StartFrameOfTheNewScene(bool withFade) {
    World world;
    if (withFade) world.GetSystem<SceneFade>();
    world.LoadSceneNow("FadeFrom");
    world.Run(9, kUiFrame);
    world.LoadScene("FadeTo");
    world.Run(3, kUiFrame);
    return FirstFrames::started;
  }
};

TEST_F(SceneFadeTest, TheNewSceneIsShownAfterItsFirstFrameThenTheOldPictureFadesOutInRealTime) {
  World world;
  SceneFade& fade = world.GetSystem<SceneFade>();
  world.LoadSceneNow("FadeFrom");
  world.Run(30, kUiFrame);
  EXPECT_TRUE(fade.IsSceneReady());
  EXPECT_FLOAT_EQ(fade.CoverAlpha(), 0.0F);
  const int loads = fade.LoadCount();

  world.LoadScene("FadeTo");
  world.Step(kUiFrame);  // loads at the end of this frame: the new objects woke, none started
  EXPECT_EQ(world.ActiveSceneName(), "FadeTo");
  EXPECT_EQ(fade.LoadCount(), loads + 1);
  EXPECT_EQ(FirstFrames::started, -1);
  EXPECT_FALSE(fade.IsSceneReady()) << "a scene is not shown before its objects ran their first frame";

  // Game time standing still (an exit panel) does not hold the fade.
  world.GetTime().timeScale = 0.0F;
  world.Step(kUiFrame);
  EXPECT_GE(FirstFrames::updated, 0);
  EXPECT_TRUE(fade.IsSceneReady());
  const float first = fade.CoverAlpha();
  EXPECT_NEAR(first, 1.0F - kUiFrame / fade.Seconds(), 1e-4F);
  float last = first;
  int frames = 1;
  while (fade.CoverAlpha() > 0.0F && frames < 100) {
    world.Step(kUiFrame);
    EXPECT_LT(fade.CoverAlpha(), last);
    last = fade.CoverAlpha();
    ++frames;
  }
  EXPECT_NEAR(frames * kUiFrame, fade.Seconds(), kUiFrame * 1.01F);

  // No fade asked for: a cut, still shown only once built.
  fade.SetSeconds(0.0F);
  world.LoadScene("FadeFrom");
  world.Step(kUiFrame);
  EXPECT_FALSE(fade.IsSceneReady());
  world.Step(kUiFrame);
  EXPECT_TRUE(fade.IsSceneReady());
  EXPECT_FLOAT_EQ(fade.CoverAlpha(), 0.0F);
}

TEST_F(SceneFadeTest, TheFadeDelaysNoSceneStart) {
  const int withoutFade = StartFrameOfTheNewScene(false);
  EXPECT_EQ(withoutFade, 11);  // asked in frame 10, loaded at its end, started in the next
  EXPECT_EQ(StartFrameOfTheNewScene(true), withoutFade);
}

TEST_F(SceneFadeTest, PanelsOpenAsTheirSceneIsBuiltMakeNoPopSound) {
  World world;
  int opened = 0;
  world.GetSystem<UiFeedback>().OnPanelOpenAsObservable().Subscribe([&] { ++opened; });
  world.LoadSceneNow("FadeFrom");
  world.Run(5, kUiFrame);
  world.LoadScene("FadeTo");
  world.Run(3, kUiFrame);
  EXPECT_EQ(opened, 0);
  GameObject* shop = nullptr;
  for (GameObject* root : world.RootObjects())
    if (root->GetTransform().ChildCount() > 0) shop = &root->GetTransform().GetChild(0)->GetGameObject();
  ASSERT_NE(shop, nullptr);
  shop->SetActive(false);
  shop->SetActive(true);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace Velmora::Tests
