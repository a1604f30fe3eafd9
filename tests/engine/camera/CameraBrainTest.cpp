// The camera brain: the highest priority wins, blends ease in and out over
// the default time, a change in mid-blend starts from where the camera is,
// follow and look-at targets.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

constexpr float kFrame = 0.05F;

class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
      GameObject* object = world.CreateGameObject("View" + std::to_string(i + 1));
      object->GetTransform().SetPosition({static_cast<float>(i) * 10.0F, 0, 0});
      object->GetTransform().SetEulerAngles({0, static_cast<float>(i) * 90.0F, 0});
      views.push_back(object->AddComponent<VirtualCamera>());
      views.back()->SetPriority(0);
    }
  }
  // Frames of kFrame seconds.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  float EyeX() const { return camera->GetTransform().Position().x; }

  World world;
  Camera* camera = nullptr;
  std::vector<VirtualCamera*> views;
};

TEST_F(CameraBrainTest, AmongEqualPrioritiesTheLatestEnabledIsCutToFirst) {
  Run(kFrame);
  EXPECT_EQ(world.GetSystem<CameraBrain>().ActiveCamera(), views[2]);
  EXPECT_EQ(EyeX(), 20.0F);
  EXPECT_FALSE(world.GetSystem<CameraBrain>().IsBlending());
}

TEST_F(CameraBrainTest, PriorityNinetyNineWinsAndTheCameraEasesThereInTheDefaultTime) {
  Run(kFrame);
  views[1]->SetPriority(99);
  auto& brain = world.GetSystem<CameraBrain>();
  // From x = 20 to x = 10 over 2 s, slow at both ends.
  Run(0.5F);
  EXPECT_EQ(brain.ActiveCamera(), views[1]);
  EXPECT_TRUE(brain.IsBlending());
  const float quarter = (20.0F - EyeX()) / 10.0F;
  EXPECT_GT(quarter, 0.05F);
  EXPECT_LT(quarter, 0.25F);  // eased: behind a linear blend
  Run(0.5F);
  EXPECT_NEAR(EyeX(), 15.0F, 1e-3F);  // halfway in time is halfway in place
  Run(1.0F);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_NEAR(EyeX(), 10.0F, 1e-4F);
  EXPECT_LT(AngleBetween(camera->GetTransform().Rotation(), views[1]->GetTransform().Rotation()), 1e-2F);
}

TEST_F(CameraBrainTest, AChangeInMidBlendStartsFromWhereTheCameraIs) {
  Run(kFrame);
  views[1]->SetPriority(99);
  Run(1.0F);
  const float before = EyeX();
  views[0]->SetPriority(100);
  world.Step(kFrame);
  EXPECT_NEAR(EyeX(), before, 0.05F);  // no jump
  Run(2.0F);
  EXPECT_NEAR(EyeX(), 0.0F, 1e-4F);
}

TEST_F(CameraBrainTest, ADefaultTimeOfZeroCutsAndADisabledWinnerHandsBack) {
  world.GetSystem<CameraBrain>().SetDefaultBlendTime(0.0F);
  Run(kFrame);
  views[0]->SetPriority(99);
  world.Step(kFrame);
  EXPECT_EQ(EyeX(), 0.0F);
  views[0]->SetEnabled(false);
  world.Step(kFrame);
  EXPECT_EQ(EyeX(), 20.0F);
}

TEST_F(CameraBrainTest, FollowKeepsTheOffsetLookAtTurnsAndTheLensBlends) {
  GameObject* girl = world.CreateGameObject("Girl");
  girl->GetTransform().SetPosition({5, 0, 5});
  VirtualCamera* chase = views[0];
  chase->SetFollow(&girl->GetTransform());
  chase->SetFollowOffset({0, 2, -6});
  chase->SetLookAt(&girl->GetTransform());
  chase->SetFieldOfView(30.0F);
  chase->SetPriority(99);
  world.GetSystem<CameraBrain>().SetDefaultBlendTime(1.0F);
  Run(kFrame);  // the first view is cut to
  girl->GetTransform().SetPosition({8, 0, 5});
  world.Step(kFrame);
  const Transform& eye = camera->GetTransform();
  EXPECT_NEAR(glm::length(eye.Position() - Vector3(8, 2, -1)), 0.0F, 1e-4F);
  const Vector3 towards = glm::normalize(Vector3(8, 0, 5) - eye.Position());
  EXPECT_NEAR(glm::dot(eye.Forward(), towards), 1.0F, 1e-4F);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0F);

  views[2]->SetPriority(100);  // no lens of its own: the camera keeps 30
  Run(1.0F);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0F);
}

}  // namespace
}  // namespace Velmora::Tests
