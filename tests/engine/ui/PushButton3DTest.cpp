// Keys of a 3D keypad pressed through the main camera: a tap pushes once, a
// hold never repeats, a key that is not interactable does nothing, the cap
// sinks and comes back exactly to rest, and of two keys under the finger the
// nearer one takes the press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PushButton3D.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class PushButton3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = world.CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    eye->AddComponent<Camera>();
    world.GetSystem<EventSystem>();
  }
  PushButton3D& Key(const std::string& name, Vector3 position) {
    GameObject* key = world.CreateGameObject(name);
    key->GetTransform().SetPosition(position);
    key->AddComponent<BoxCollider>();
    GameObject* capObject = world.CreateGameObject("Cap", &key->GetTransform());
    capObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -0.1F});
    auto* look = capObject->AddComponent<MeshRenderer>();
    auto* button = key->AddComponent<PushButton3D>();
    button->cap = &capObject->GetTransform();
    button->capRenderer = look;
    button->pressDepth = 0.05F;
    button->pressTime = 0.1F;
    button->restColor = Color(1.0F, 1.0F, 1.0F, 1.0F);
    button->pressedColor = Color(1.0F, 0.5F, 0.5F, 1.0F);
    button->Awake();  // created by hand: take the cap's rest as the scene would when it wakes
    button->OnPushedAsObservable().Subscribe(
        [this](const PushButton3D::Push& push) { pushed.push_back(push.key ? push.key->Name() : "?"); });
    return *button;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kUiFrame);
  }
  static Vector2 Centre() { return {270.0F, 480.0F}; }

  World world;
  std::vector<std::string> pushed;
};

TEST_F(PushButton3DTest, ATapPushesOnceAndTheCapEndsExactlyAtRest) {
  PushButton3D& key = Key("Key5", {0.0F, 0.0F, 0.0F});
  Transform& cap = *key.cap.Get();
  Run(1);
  auto& input = world.GetSystem<Input>();
  input.PushPointerDown(Centre());
  Run(12);  // held for 0.2 s: longer than the press takes
  EXPECT_EQ(pushed, std::vector<std::string>{"Key5"});
  EXPECT_TRUE(key.IsPressed());
  EXPECT_NEAR(cap.LocalPosition().z, -0.1F + 0.05F, 1e-4F) << "sunk by the press depth";
  EXPECT_FLOAT_EQ(key.capRenderer->GetMaterial().color.g, 0.5F) << "pressed colour";
  Run(60);
  EXPECT_EQ(pushed.size(), 1U) << "a hold never repeats";

  input.PushPointerUp(Centre());
  Run(3);
  EXPECT_FALSE(key.IsPressed());
  EXPECT_FLOAT_EQ(key.capRenderer->GetMaterial().color.g, 1.0F) << "rest colour on release";
  Run(12);
  EXPECT_EQ(cap.LocalPosition(), Vector3(0.0F, 0.0F, -0.1F)) << "exactly at rest";

  Tap(world, Centre());
  Tap(world, Centre());
  EXPECT_EQ(pushed.size(), 3U) << "one push per pointer down";
  Run(12);
  EXPECT_EQ(cap.LocalPosition(), key.RestPosition());
}

TEST_F(PushButton3DTest, AKeyThatIsNotInteractableOrSwitchedOffDoesNothing) {
  PushButton3D& key = Key("Enter", {0.0F, 0.0F, 0.0F});
  key.interactable = false;
  Run(1);
  Tap(world, Centre());
  key.PushDown();
  EXPECT_TRUE(pushed.empty());
  EXPECT_EQ(key.cap->LocalPosition(), key.RestPosition());

  key.interactable = true;
  auto& input = world.GetSystem<Input>();
  input.PushPointerDown(Centre());
  Run(2);
  ASSERT_EQ(pushed.size(), 1U);
  key.SetEnabled(false);  // switched off while held down
  EXPECT_EQ(key.cap->LocalPosition(), key.RestPosition()) << "the cap does not stay sunk";
  input.PushPointerUp(Centre());
  Run(2);
  key.PushDown();
  EXPECT_EQ(pushed.size(), 1U) << "a disabled key takes no push";
}

TEST_F(PushButton3DTest, OfTwoKeysUnderTheFingerTheNearerOneTakesThePress) {
  Key("Far", {0.0F, 0.0F, 1.0F});
  Key("Near", {0.0F, 0.0F, 0.0F});
  Run(1);
  Tap(world, Centre());
  EXPECT_EQ(pushed, std::vector<std::string>{"Near"});
}

}  // namespace
}  // namespace Velmora::Tests
