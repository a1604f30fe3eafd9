// What the main camera sees decides which culling animators move.
#include <gtest/gtest.h>

#include "engine/anim/ScreenVisibility.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The tag makes this the main camera. It keeps its default pose, so in the tests below a positive
// z lies in front of it and a negative z behind.
GameObject* AddCamera(World& world) {
  GameObject* camera = world.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  return camera;  // at the origin, looking along +Z
}

TEST(ScreenVisibilityTest, AnObjectIsSeenWhenItsRenderersReachIntoTheMainCamerasView) {
  struct Case {
    const char* what;
    Vector3 position;
    bool renderer;  // a box on a child of the object
    bool rendererOn;
    bool visible;
  };
  // `rendererOn` matters only when `renderer` is true. The last three rows cover the fallback:
  // with no enabled renderer, the object's own position decides.
  const Case cases[] = {
      {"a box in front", {0, 0, 5}, true, true, true},
      {"a box behind", {0, 0, -5}, true, true, false},
      {"a box far to the side", {100, 0, 5}, true, true, false},
      {"a box whose edge pokes into the view", {2.4F, 0, 5}, true, true, true},
      {"no renderer, in front", {0, 0, 5}, false, false, true},
      {"no renderer, behind", {0, 0, -5}, false, false, false},
      {"a disabled renderer counts by position", {0, 0, 5}, true, false, true},
  };
  for (const Case& c : cases) {
    World world;
    AddCamera(world);
    GameObject* object = world.CreateGameObject("Thing");
    object->GetTransform().SetPosition(c.position);
    if (c.renderer) {
      // The box sits on a child, so the visibility check has to look at renderers below the
      // object, not just on it.
      GameObject* body = world.CreateGameObject("Body", &object->GetTransform());
      auto* mesh = body->AddComponent<MeshRenderer>();
      mesh->SetMesh(PrimitiveType::Box);
      body->GetTransform().SetLocalScale({2, 2, 2});
      mesh->SetEnabled(c.rendererOn);
    }
    world.Step(1.0F / 60.0F);
    EXPECT_EQ(world.GetSystem<Visibility>().IsVisible(*object), c.visible) << c.what;
  }
}

TEST(ScreenVisibilityTest, WithoutAMainCameraEverythingIsVisible) {
  World world;
  GameObject* object = world.CreateGameObject("Thing");
  // This spot would be behind a camera at the origin, so the true answer can only come from there
  // being no main camera.
  object->GetTransform().SetPosition({0, 0, -50});
  EXPECT_TRUE(world.GetSystem<Visibility>().IsVisible(*object));
}

TEST(ScreenVisibilityTest, ACullingAnimatorBehindTheCameraStandsStill) {
  UseAnimFixtures();
  // The run at z = 5 is the control. It hears two events in two seconds, which shows that the
  // silence at z = -5 comes from culling and not from a clip that has no events.
  for (float z : {5.0F, -5.0F}) {
    World world;
    AddCamera(world);
    Rig rig(world, "TestSwinging");
    rig.model->GetTransform().SetPosition({0, 0, z});
    rig.animator->SetCullingMode(AnimatorCullingMode::CullCompletely);
    StepSeconds(world, 2.0F);
    EXPECT_EQ(rig.log->heard.size(), z > 0 ? 2U : 0U) << "at z " << z;
  }
}

}  // namespace
}  // namespace Velmora::Tests
