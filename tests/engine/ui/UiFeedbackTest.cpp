// How the interface answers a touch: a pressed control is drawn at 0.95
// about its centre (its rectangle and what the pointer hits stay put), every
// click is told to the world's feedback, and a panel pops in and out in how
// it is drawn while it is shown and hidden at once for the game.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelPop.h"
#include "engine/ui/Pulse.h"
#include "engine/ui/UiFeedback.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class UiFeedbackTest : public ::testing::Test {
 protected:
  RectTransform& Box(Transform& parent, const std::string& name, Vector2 size, Vector2 position) {
    RectTransform& rect = MakeRect(world, parent, name, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, size, position});
    AddTo<Image>(rect);
    return rect;
  }
  const UIDrawItem* Item(const std::string& name) {
    items = world.GetSystem<CanvasSystem>().BuildDrawList();
    for (const auto& item : items)
      if (item.graphic->Name() == name) return &item;
    return nullptr;
  }
  // Where the renderer puts a graphic's corner after the item's own transform.
  static Vector3 Placed(const UIDrawItem& item, int corner) {
    return Vector3(item.transform * Vector4(item.corners[static_cast<size_t>(corner)], 1.0F));
  }
  static float DrawnWidth(const UIDrawItem& item) { return Placed(item, 2).x - Placed(item, 0).x; }

  World world;
  Canvas& canvas = MakeCanvas(world);
  std::vector<UIDrawItem> items;
};

TEST_F(UiFeedbackTest, APressedButtonIsDrawnAtNinetyFivePercentAboutItsCentreUntilReleasedOrLeft) {
  RectTransform& rect = Box(canvas.GetTransform(), "Claim", {400, 200}, {0, 0});
  Button& button = AddTo<Button>(rect);
  Box(rect.GetTransform(), "Label", {200, 100}, {0, 0});
  const Vector2 centre(270, 480);
  const auto cornersBefore = rect.WorldCorners();
  ASSERT_NE(Item("Claim"), nullptr);
  const float restWidth = DrawnWidth(*Item("Claim"));

  auto& input = world.GetSystem<Input>();
  input.PushPointerDown(centre);
  world.Step(kUiFrame);
  ASSERT_EQ(button.CurrentState(), SelectionState::Pressed);
  EXPECT_FLOAT_EQ(button.DrawScale(), 0.95F);
  const UIDrawItem* pressed = Item("Claim");
  EXPECT_NEAR(DrawnWidth(*pressed), restWidth * 0.95F, 1e-3F);
  // About its centre: the middle of the drawn rectangle does not move.
  EXPECT_NEAR((Placed(*pressed, 0).x + Placed(*pressed, 2).x) * 0.5F, centre.x, 1e-3F);
  // Its children give with it.
  EXPECT_NEAR(DrawnWidth(*Item("Label")), 100.0F * 0.95F, 1e-3F);
  // Only the picture: the rectangle, and so the hit area and the layout, stay as they were.
  EXPECT_EQ(rect.WorldCorners(), cornersBefore);
  EXPECT_EQ(rect.GetTransform().LocalScale(), Vector3(1.0F));

  // Sliding off the button while held lets it spring back; coming back presses it again.
  input.PushPointerMove({20, 20});
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Claim")), restWidth);
  input.PushPointerMove(centre);
  world.Step(kUiFrame);
  EXPECT_NEAR(DrawnWidth(*Item("Claim")), restWidth * 0.95F, 1e-3F);
  input.PushPointerUp(centre);
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Claim")), restWidth);

  // A button that cannot be used does not give; one authored with 1 never does.
  button.SetInteractable(false);
  input.PushPointerDown(centre);
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Claim")), restWidth);
  input.PushPointerUp(centre);
  world.Step(kUiFrame);
  button.SetInteractable(true);
  button.pressedScale = 1.0F;
  input.PushPointerDown(centre);
  world.Step(kUiFrame);
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Claim")), restWidth);
}

TEST_F(UiFeedbackTest, EveryClickOfAPlayerOrOfTheCodeIsToldButNotOneOfADisabledButton) {
  UiFeedback& feedback = world.GetSystem<UiFeedback>();
  int clicks = 0;
  feedback.OnButtonClickAsObservable().Subscribe([&] { ++clicks; });
  Button& button = AddTo<Button>(Box(canvas.GetTransform(), "Next", {400, 200}, {0, 0}));
  Tap(world, {270, 480});
  EXPECT_EQ(clicks, 1);
  button.Click();
  EXPECT_EQ(clicks, 2);
  button.SetInteractable(false);
  Tap(world, {270, 480});
  button.Click();
  EXPECT_EQ(clicks, 2);
  // A tap beside the button is no click.
  button.SetInteractable(true);
  Tap(world, {10, 10});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiFeedbackTest, APanelPopsInAndOutInHowItIsDrawnOnlyAndTellsWhenItOpens) {
  UiFeedback& feedback = world.GetSystem<UiFeedback>();
  int opened = 0;
  feedback.OnPanelOpenAsObservable().Subscribe([&] { ++opened; });
  RectTransform& dim = Box(canvas.GetTransform(), "Dim", {1080, 1920}, {0, 0});
  RectTransform& window = Box(dim.GetTransform(), "Window", {600, 400}, {0, 100});
  PanelPop& pop = AddTo<PanelPop>(dim);
  pop.content = &window;
  dim.GetGameObject().SetActive(false);
  world.Run(3, kUiFrame);

  dim.GetGameObject().SetActive(true);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dim.GetGameObject().ActiveSelf());  // shown for the game at once
  const UIDrawItem* first = Item("Window");
  ASSERT_NE(first, nullptr);
  EXPECT_LT(DrawnWidth(*first), 300.0F);  // 600 canvas units are 300 pixels
  EXPECT_GT(DrawnWidth(*first), 300.0F * pop.fromScale - 1e-3F);
  EXPECT_LT(first->color.a, 0.5F);
  // The dim fades with it but keeps its size: it still covers the screen.
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Dim")), 540.0F);
  // The window's centre stays where it is laid out.
  EXPECT_NEAR((Placed(*Item("Window"), 0).y + Placed(*Item("Window"), 2).y) * 0.5F, 480.0F + 50.0F, 1e-3F);

  // It overshoots on the way (out-back) and rests at its own size after openSeconds.
  float widest = 0.0F;
  for (int frame = 0; frame < 20; ++frame) {
    world.Step(kUiFrame);
    widest = std::max(widest, DrawnWidth(*Item("Window")));
  }
  EXPECT_GT(widest, 300.0F + 1.0F);
  EXPECT_FLOAT_EQ(DrawnWidth(*Item("Window")), 300.0F);
  EXPECT_FLOAT_EQ(Item("Window")->color.a, 1.0F);
  EXPECT_EQ(window.GetTransform().LocalScale(), Vector3(1.0F));

  // Hidden: gone for the game at once, still drawn shrinking and fading for closeSeconds.
  dim.GetGameObject().SetActive(false);
  world.Step(kUiFrame);
  EXPECT_FALSE(dim.GetGameObject().ActiveInHierarchy());
  const UIDrawItem* leaving = Item("Window");
  ASSERT_NE(leaving, nullptr);
  EXPECT_LT(leaving->color.a, 1.0F);
  EXPECT_LT(DrawnWidth(*leaving), 300.0F);
  EXPECT_NE(Item("Dim"), nullptr);
  world.Run(12, kUiFrame);
  EXPECT_EQ(Item("Window"), nullptr);
  EXPECT_EQ(Item("Dim"), nullptr);
  EXPECT_EQ(opened, 1);

  // Shown again, it tells again.
  world.Step(kUiFrame);
  dim.GetGameObject().SetActive(true);
  EXPECT_EQ(opened, 2);
}

TEST_F(UiFeedbackTest, APanelOnItsWayOutTakesNoPointer) {
  RectTransform& panel = Box(canvas.GetTransform(), "Panel", {600, 400}, {0, 0});
  AddTo<PanelPop>(panel);
  RectTransform& close = Box(panel.GetTransform(), "Close", {200, 200}, {0, 0});
  Button& button = AddTo<Button>(close);
  int clicks = 0;
  button.OnClickAsObservable().Subscribe([&] { ++clicks; });
  world.Run(20, kUiFrame);
  panel.GetGameObject().SetActive(false);
  Tap(world, {270, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(Item("Close"), nullptr) << "still drawn on its way out";
}

TEST_F(UiFeedbackTest, APanelHiddenInTheFrameItWasShownWasNeverSeenAndDoesNotLeave) {
  RectTransform& panel = Box(canvas.GetTransform(), "Rating", {600, 400}, {0, 0});
  world.Run(5, kUiFrame);
  panel.GetGameObject().SetActive(false);
  AddTo<PanelPop>(panel);
  panel.GetGameObject().SetActive(true);
  panel.GetGameObject().SetActive(false);
  world.Step(kUiFrame);
  EXPECT_EQ(Item("Rating"), nullptr);
}

TEST_F(UiFeedbackTest, APulseBreathesInHowItIsDrawnAndKeepsItsRectangle) {
  RectTransform& tap = Box(canvas.GetTransform(), "TapToStart", {400, 120}, {0, -300});
  Pulse& pulse = AddTo<Pulse>(tap);
  const auto corners = tap.WorldCorners();
  float smallest = 1e9F;
  float largest = 0.0F;
  // Two seconds: more than one beat.
  for (int frame = 0; frame < 120; ++frame) {
    world.Step(kUiFrame);
    const float width = DrawnWidth(*Item("TapToStart"));
    smallest = std::min(smallest, width);
    largest = std::max(largest, width);
    EXPECT_NEAR((Placed(*Item("TapToStart"), 0).x + Placed(*Item("TapToStart"), 2).x) * 0.5F, 270.0F, 1e-3F);
  }
  EXPECT_NEAR(smallest, 200.0F, 0.5F);
  EXPECT_NEAR(largest, 200.0F * (1.0F + pulse.amplitude), 0.5F);
  EXPECT_EQ(tap.WorldCorners(), corners);
}

}  // namespace
}  // namespace Velmora::Tests
