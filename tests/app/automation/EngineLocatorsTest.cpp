// Scripts aim at UI rectangles and scene colliders and read labels.
#include <gtest/gtest.h>

#include "app/automation/PointerTarget.h"
#include "app/automation/TextReaders.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Builds a small world by hand and checks that ScreenLocators finds the screen point of an object
// and TextReaders the string of a label. Both return an optional, which is empty when the object
// has no place on the screen or no text. The collider is located through the camera tagged
// MainCamera, so that camera is set up first.
TEST(EngineLocatorsTest, UIRectanglesAndCollidersHaveAPlaceOnTheScreenAndLabelsAreRead) {
  World world;
  Canvas& canvas = MakeCanvas(world);
  RectTransform& play =
      MakeRect(world, canvas.GetTransform(), "Play", {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
  AddTo<Text>(play).text = "开始";
  // The centre is (100 + 400 / 2, 100 + 200 / 2) = (300, 200) in canvas units, halved on the
  // screen to (150, 100).
  EXPECT_EQ(App::ScreenLocators::Locate(play.GetGameObject()), std::optional<Vector2>(Vector2(150, 100)));
  EXPECT_EQ(App::TextReaders::Read(play.GetGameObject()), std::optional<std::string>("开始"));

  GameObject* eye = world.CreateGameObject("Camera");
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({0, 0, -10});
  eye->AddComponent<Camera>();
  GameObject* girl = world.CreateGameObject("Girl");
  girl->AddComponent<BoxCollider>();
  const auto onScreen = App::ScreenLocators::Locate(*girl);
  ASSERT_TRUE(onScreen);
  // The collider lies on the camera's axis, so it lands in the middle of the 540 x 960 screen.
  EXPECT_NEAR(onScreen->x, 270.0F, 1e-3F);
  EXPECT_NEAR(onScreen->y, 480.0F, 1e-3F);
  girl->GetTransform().SetPosition({0, 0, -20});  // behind the camera
  EXPECT_FALSE(App::ScreenLocators::Locate(*girl));

  GameObject* keypad = world.CreateGameObject("Display");
  keypad->AddComponent<TextMesh>()->text = "1234";
  EXPECT_EQ(App::TextReaders::Read(*keypad), std::optional<std::string>("1234"));
  // A TextMesh can be read, but with neither a UI rectangle nor a collider it offers no point to
  // aim at.
  EXPECT_FALSE(App::ScreenLocators::Locate(*keypad));
}

}  // namespace
}  // namespace Velmora::Tests
