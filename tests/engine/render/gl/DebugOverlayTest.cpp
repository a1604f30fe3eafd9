// The F1 overlay draws over the game's frame only while shown, shows the
// registered debug panels, and names the object under the pointer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/DebugOptionsRegistry.h"
#include "engine/core/Screen.h"
#include "engine/render/DebugPanels.h"
#include "engine/render/gl/DebugOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Draws a scene with and without the debug overlay and compares the pixels, then asks which object
// lies under a screen point. SetUp loads the scene, acquires the render device and builds the
// overlay on that device's window, in that order. DrawFrame renders the world, draws the overlay
// into the same frame and reads it back, while the device's RenderPixels gives the plain picture
// to compare with. Counters inside the registered callbacks show whether a panel was really read.
class DebugOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    ASSERT_TRUE(world.LoadSceneNow("RenderShapes"));
    device = Gl::RenderDevice::Acquire();
    // A fatal failure here skips the test body, so no test goes on to use a null device.
    ASSERT_NE(device, nullptr);
    overlay = std::make_unique<Gl::DebugOverlay>(device->Window());
  }
  void TearDown() override { overlay.reset(); }
  // The game's frame with the overlay drawn into it.
  std::vector<std::uint8_t> DrawFrame() {
    const auto size = device->Window().PixelSize();
    device->Renderer().Render(world, size.width, size.height);
    // The overlay draws into whatever is bound, so the renderer's own frame is bound before Draw;
    // ReadPixels then returns scene and overlay together. Render has to come first, as LastStats
    // is passed on as this frame's figures.
    device->Renderer().Frame().Bind();
    overlay->Draw(world, {60.0F, 16.7F, device->Renderer().LastStats()});
    return device->Renderer().Frame().ReadPixels();
  }
  World world;
  Gl::RenderDevice* device = nullptr;
  std::unique_ptr<Gl::DebugOverlay> overlay;
};

TEST_F(DebugOverlayTest, DrawsOnlyWhileShownAndShowsRegisteredPanels) {
  // Goes up each time the panel's text is asked for. The callback captures it by reference, so the
  // panel must be removed before this test returns.
  int reads = 0;
  const int panel = DebugPanels::Add({"Test panel", {{.kind = DebugEntry::Kind::Text, .label = "reads", .text = [&] {
                                                        ++reads;
                                                        return std::to_string(reads);
                                                      }}}});
  const auto hidden = DrawFrame();
  const auto plain =
      device->RenderPixels(world, device->Window().PixelSize().width, device->Window().PixelSize().height);
  EXPECT_TRUE(hidden == plain);
  // Equal pixels alone would not show this: a hidden overlay must not call the panel's callback at
  // all.
  EXPECT_EQ(reads, 0);

  overlay->Toggle();
  DrawFrame();  // ImGui sizes a new window in its first frame and shows it from the next
  const auto shown = DrawFrame();
  ASSERT_EQ(shown.size(), plain.size());
  size_t changed = 0;
  // Counts differing bytes, not pixels; one pixel can add up to four.
  for (size_t i = 0; i < shown.size(); ++i) changed += shown[i] != plain[i] ? 1 : 0;
  EXPECT_GT(changed, 1000U);
  EXPECT_GT(reads, 0);
  DebugPanels::Remove(panel);
  const int before = reads;
  // The overlay is still shown here, so an unchanged count comes from the removal and not from
  // hiding.
  DrawFrame();
  EXPECT_EQ(reads, before);
}

TEST_F(DebugOverlayTest, TheOptionsPanelShowsTheRegisteredOptionsOnlyWhileShownAndWithoutTheFigures) {
  // Shared by both getters: two options read over two shown frames give the 4 expected below. The
  // action has no getter and adds nothing.
  int reads = 0;
  const int set = DebugOptionsRegistry::Register(
      {"Overlay test",
       {{.name = "Level",
         .category = "Game",
         .kind = DebugOptionKind::Int,
         .get =
             [&] {
               ++reads;
               return DebugValue(3);
             }},
        {.name = "Languages",
         .category = "Localization",
         .kind = DebugOptionKind::Choice,
         .choices = {"English", "ChineseSimplified"},
         .get =
             [&] {
               ++reads;
               return DebugValue(std::string("English"));
             }},
        {.name = "UnlockAllSkin", .category = "Game", .kind = DebugOptionKind::Action, .run = [] {}}}});
  const auto plain =
      device->RenderPixels(world, device->Window().PixelSize().width, device->Window().PixelSize().height);
  EXPECT_TRUE(DrawFrame() == plain);
  EXPECT_EQ(reads, 0);

  overlay->ToggleOptions();
  // The options panel has a switch of its own; showing it leaves the main overlay hidden.
  EXPECT_FALSE(overlay->Visible());
  // The first frame after showing only lets ImGui size the window, so the comparison uses the next
  // one. Its reads still count.
  DrawFrame();
  const auto shown = DrawFrame();
  size_t changed = 0;
  for (size_t i = 0; i < shown.size(); ++i) changed += shown[i] != plain[i] ? 1 : 0;
  EXPECT_GT(changed, 1000U);
  EXPECT_GE(reads, 4) << "both options are read on every frame the panel shows";

  overlay->ToggleOptions();
  const int before = reads;
  // Hiding has to restore the exact plain picture, with no trace of the panel left.
  EXPECT_TRUE(DrawFrame() == plain);
  EXPECT_EQ(reads, before);
  DebugOptionsRegistry::Unregister(set);
}

TEST_F(DebugOverlayTest, NamesTheObjectUnderThePointer) {
  const auto view = MainCameraView(world, Screen::Aspect());
  ASSERT_TRUE(view);
  const Vector2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // Projects the middle of the box to a pixel, so the test holds for any screen size that keeps it
  // in view.
  const auto box = view->WorldToScreen({-1.5F, 1.5F, 0}, size);
  ASSERT_TRUE(box);
  EXPECT_EQ(Gl::DebugOverlay::ObjectUnderPointer(world, {box->x, box->y}), "Box");
  // A corner with no object under it gives an empty name, not an error.
  EXPECT_EQ(Gl::DebugOverlay::ObjectUnderPointer(world, {1, size.y - 1}), "");

  // A UI button over the box is what a tap there reaches.
  GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = world.CreateGameObject("Button", &canvas->GetTransform());
  // Large enough to lie over the box's pixel, so the UI and the 3D object compete for the same
  // point.
  RectTransform::Of(*button).sizeDelta = {2000, 4000};
  button->AddComponent<Image>();
  // Canvases lay themselves out during a step; until then the new button has no place on screen to
  // be hit.
  world.Step(1.0F / 60.0F);
  // The name is the path from the root object, which is why the box above is plain "Box".
  EXPECT_EQ(Gl::DebugOverlay::ObjectUnderPointer(world, {box->x, box->y}), "Canvas/Button");
}

}  // namespace
}  // namespace Velmora::Tests
