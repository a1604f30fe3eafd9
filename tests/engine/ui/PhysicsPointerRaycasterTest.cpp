// Taps on scene objects: through the main camera onto colliders, nearest
// first, skipping what the camera does not see and "Ignore Raycast".
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Builds a scene of box colliders in front of a camera at z = -10 and taps the middle of the
// screen to see which box hears the click. Box subscribes to the clicks of each object it makes,
// and the handler writes to two shared lists from which the tests read the outcome. The tests keep
// one order: place the boxes, step the world so that the colliders can be hit, then tap.
class PhysicsPointerRaycasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = world.CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    camera = eye->AddComponent<Camera>();
    world.GetSystem<EventSystem>();
  }
  GameObject& Box(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* object = world.CreateGameObject(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>();
    // The name is captured by value because the parameter is gone by the time a tap arrives. Both
    // lists grow together, so hitPoints[i] belongs to clicked[i].
    OnPointerClickAsObservable(*object).Subscribe([this, name](const PointerEventData& e) {
      clicked.push_back(name);
      hitPoints.push_back(e.pointerCurrentRaycast.worldPosition);
    });
    return *object;
  }
  static Vector2 Centre() { return {270.0F, 480.0F}; }

  World world;
  Camera* camera = nullptr;
  std::vector<std::string> clicked;
  std::vector<Vector3> hitPoints;
};

TEST_F(PhysicsPointerRaycasterTest, ATapReachesTheNearestColliderUnderItThroughTheMainCamera) {
  Box("Far", {0.0F, 0.0F, 5.0F});
  Box("Near", {0.0F, 0.0F, 0.0F});
  world.Step(kUiFrame);  // colliders join the physics world
  Tap(world, Centre());
  EXPECT_EQ(clicked, std::vector<std::string>{"Near"});
  ASSERT_EQ(hitPoints.size(), 1U);
  EXPECT_NEAR(hitPoints[0].z, -0.5F, 1e-3F);  // the near face of the unit box
  const auto hits = world.GetSystem<EventSystem>().RaycastAll(Centre());
  // The ray finds both boxes, although only the nearer one received the click.
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[1].gameObject->Name(), "Far");
  EXPECT_FALSE(hits[0].isUI);
}

TEST_F(PhysicsPointerRaycasterTest, HiddenLayersAndIgnoreRaycastAreNotHitAndTheUICoversTheScene) {
  Box("Ignored", {0.0F, 0.0F, 0.0F}, 2);
  Box("Unseen", {0.0F, 0.0F, 2.0F}, 9);
  Box("Seen", {0.0F, 0.0F, 4.0F});
  // Clears bit 9 alone, so layer 2 stays visible to the camera: "Ignored" has to be passed over
  // for its layer, not for the mask.
  camera->SetCullingMask(~(1U << 9U));
  world.Step(kUiFrame);
  Tap(world, Centre());
  EXPECT_EQ(clicked, std::vector<std::string>{"Seen"});

  Canvas& canvas = MakeCanvas(world);
  RectTransform& panel = MakeRect(world, canvas.GetTransform(), "Panel");
  panel.Stretch();
  AddTo<Image>(panel);
  Tap(world, Centre());
  // Still the one click on "Seen" from the first tap: the stretched panel takes the second, though
  // the box lies under it.
  EXPECT_EQ(clicked.size(), 1U);
  EXPECT_TRUE(world.GetSystem<EventSystem>().IsPointerOverUI());
}

TEST_F(PhysicsPointerRaycasterTest, WithoutAMainCameraNothingInTheSceneIsHit) {
  Box("Box", {0.0F, 0.0F, 0.0F});
  // The camera stays where it was; losing the tag alone leaves the tap with nothing to cast
  // through.
  camera->GetGameObject().SetTag("Untagged");
  world.Step(kUiFrame);
  Tap(world, Centre());
  EXPECT_TRUE(clicked.empty());
}

// A trigger added to an object while the scene runs hears taps on the colliders of its
// descendants (a character's collider sits on its model); a nearer ancestor with handlers of its
// own takes them instead.
TEST_F(PhysicsPointerRaycasterTest, ATapOnAChildsColliderReachesTheNearestAncestorThatHandlesIt) {
  GameObject* girl = world.CreateGameObject("Girl");
  GameObject* skin = world.CreateGameObject("Skin", &girl->GetTransform());
  GameObject* model = world.CreateGameObject("Model", &skin->GetTransform());
  model->AddComponent<BoxCollider>();
  world.Step(kUiFrame);
  Tap(world, Centre());  // nobody listens yet

  int girlClicks = 0;
  OnPointerClickAsObservable(*girl).Subscribe([&](const PointerEventData& e) {
    ++girlClicks;
    EXPECT_EQ(e.pointerCurrentRaycast.gameObject.Get(), model);
  });
  Tap(world, Centre());
  EXPECT_EQ(girlClicks, 1);

  int skinClicks = 0;
  OnPointerClickAsObservable(*skin).Subscribe([&] { ++skinClicks; });
  Tap(world, Centre());
  EXPECT_EQ(skinClicks, 1);
  EXPECT_EQ(girlClicks, 1);
}

}  // namespace
}  // namespace Velmora::Tests
