// Camera projection: screen conventions, round trips between the world, the
// screen and rays, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderView.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks camera projection against a World, first through a table of views and then in single
// tests. For each ViewCase the fixture sets a portrait screen and builds one tagged camera, and
// the parameterised tests carry points from world to screen, back again, and along a ray into
// physics. The later tests build their own worlds and cover which camera Camera::Main picks, which
// aspect applies, and that MainCameraView hands out the same matrices as the camera. The screen
// size is static state, so the tests that depend on it set it first.
struct ViewCase {
  const char* name;
  Vector3 position;
  Vector3 euler;
  float fieldOfView;
  bool orthographic;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ViewCase; a failure then shows the case's name.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class CameraViewTest : public ::testing::TestWithParam<ViewCase> {
 protected:
  void SetUp() override {
    // Gives an aspect of 0.5625 and a centre at pixel (270, 480), the numbers the pixel test
    // expects.
    Screen::SetSize(540, 960);
    GameObject* object = world.CreateGameObject("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition(GetParam().position);
    object->GetTransform().SetEulerAngles(GetParam().euler);
    camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(GetParam().fieldOfView);
    camera->SetOrthographic(GetParam().orthographic);
  }
  World world;
  // Points at a component held by the world's object, so it must not be deleted here.
  Camera* camera = nullptr;
};

TEST_P(CameraViewTest, AWorldPointComesBackFromTheScreenAndARayThroughItHitsIt) {
  const Transform& eye = camera->GetTransform();
  // Points spread over the view, 3 to 12 units in front.
  const Vector3 offsets[] = {{0, 0, 5}, {1, 2, 8}, {-1.5F, -1, 3}, {2, -3, 12}};
  for (const Vector3& offset : offsets) {
    // Turning the offset by the eye's rotation makes it relative to the view, so offset.z is the
    // depth along the view direction wherever the camera stands.
    const Vector3 point = eye.Position() + eye.Rotation() * offset;
    const Vector3 screen = camera->WorldToScreenPoint(point);
    // The screen point's z is a distance in world units, also for the orthographic case, and
    // ScreenToWorldPoint needs it to find the point again.
    EXPECT_NEAR(screen.z, offset.z, 1e-3F);
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(screen) - point), 0.0F, 1e-3F);

    // A small target facing the camera at that point, hit through the screen point.
    GameObject* target = MakeSphere(world, "Target", point, 0.05F);
    // Dropping z leaves only the pixel, so the ray has to find the depth by hitting the target.
    const Ray ray = camera->ScreenPointToRay(Vector2(screen));
    const auto hit = Physics::Raycast(ray, 100.0F);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "Target");
    EXPECT_NEAR(glm::length(hit->point - point), 0.05F, 2e-3F);  // on the near side of the little sphere
    // Each round names its sphere "Target", so one left behind could be hit in a later round and
    // pass the name check.
    world.DestroyImmediate(target);
  }
}

TEST_P(CameraViewTest, ScreenPixelsStartBottomLeftAndClipDepthRunsNearToFar) {
  const Transform& eye = camera->GetTransform();
  const Vector3 ahead = camera->WorldToScreenPoint(eye.Position() + eye.Forward() * 10.0F);
  EXPECT_NEAR(ahead.x, 270.0F, 1e-2F);
  EXPECT_NEAR(ahead.y, 480.0F, 1e-2F);
  const Vector3 upRight = camera->WorldToScreenPoint(eye.Position() + eye.Forward() * 10.0F + eye.Up() + eye.Right());
  EXPECT_GT(upRight.x, 270.0F);
  EXPECT_GT(upRight.y, 480.0F);

  const Matrix4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
  // Dividing by w turns clip space into normalised depth, from -1 at the near plane to 1 at the
  // far plane. Under the orthographic projection w is 1 and the division changes nothing.
  auto ndcZ = [&](float distance) {
    const Vector4 clip = viewProjection * Vector4(eye.Position() + eye.Forward() * distance, 1.0F);
    return clip.z / clip.w;
  };
  EXPECT_NEAR(ndcZ(camera->NearClipPlane()), -1.0F, 1e-3F);
  EXPECT_NEAR(ndcZ(camera->FarClipPlane()), 1.0F, 1e-3F);
}

// The lambda turns each case name into part of a test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, CameraViewTest,
                         ::testing::Values(ViewCase{"LookingAlongZ", {0, 0, -10}, {0, 0, 0}, 60.0F, false},
                                           ViewCase{"TurnedAndTilted", {3, 4, 5}, {20, 135, 0}, 40.0F, false},
                                           ViewCase{"Rolled", {0, 1, 0}, {0, 0, 30}, 75.0F, false},
                                           ViewCase{"Orthographic", {1, 1, -5}, {10, 20, 0}, 60.0F, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, TheMainCameraIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject* untagged = world.CreateGameObject("Side");
  untagged->AddComponent<Camera>();
  GameObject* off = world.CreateGameObject("Off");
  off->SetTag("MainCamera");
  // This camera and the untagged one are both created before the expected one, so they would win
  // if the enabled flag or the tag were ignored.
  off->AddComponent<Camera>()->SetEnabled(false);
  GameObject* first = world.CreateGameObject("First");
  first->SetTag("MainCamera");
  Camera* firstCamera = first->AddComponent<Camera>();
  GameObject* second = world.CreateGameObject("Second");
  second->SetTag("MainCamera");
  Camera* secondCamera = second->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), firstCamera);
  // Switches off the object while its camera component stays enabled, so the active state is
  // tested apart from the enabled flag.
  first->SetActive(false);
  EXPECT_EQ(Camera::Main(), secondCamera);
}

TEST(CameraTest, AnAspectOfItsOwnWinsOverTheScreens) {
  World world;
  Screen::SetSize(540, 960);
  Camera* camera = world.CreateGameObject("Eye")->AddComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->Aspect(), 540.0F / 960.0F);
  camera->SetAspect(2.0F);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0F);
  // At aspect 2 a point one unit right appears half as far from the centre as one unit up.
  const Vector3 right = camera->WorldToViewportPoint({1, 0, 5});
  const Vector3 up = camera->WorldToViewportPoint({0, 1, 5});
  EXPECT_NEAR((right.x - 0.5F) * 2.0F, (up.y - 0.5F), 1e-5F);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->Aspect(), 540.0F / 960.0F);
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

TEST(CameraTest, TheRendererSeesThroughTheMainCamera) {
  World world;
  GameObject* eye = world.CreateGameObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({1, 2, -3});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(30.0F);
  // The aspect is passed in and not read from the screen, so the expected projection below must be
  // asked for with the same 2.
  const auto view = MainCameraView(world, 2.0F);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->view, camera->ViewMatrix());
  EXPECT_EQ(view->projection, camera->ProjectionMatrix(2.0F));
  EXPECT_EQ(view->position, Vector3(1, 2, -3));
}

}  // namespace
}  // namespace Velmora::Tests
