// Switching between authored camera views by number.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/flow/VirtualCameraManager.h"

namespace Velmora::Tests {
namespace {

using Game::VirtualCameraManager;

class VirtualCameraManagerTest : public ::testing::Test {
 protected:
  VirtualCameraManagerTest() {
    manager = world.CreateGameObject("Cameras")->AddComponent<VirtualCameraManager>();
    for (int i = 0; i < 3; ++i) {
      auto* view = world.CreateGameObject("View" + std::to_string(i + 1))->AddComponent<Engine::VirtualCamera>();
      // The views start at 10, 11 and 12, so the third leads before any switch, and none of these
      // values can be mistaken for the 0 or 99 that Switch sets.
      view->SetPriority(10 + i);
      manager->cameras.emplace_back(view);
    }
  }
  std::vector<int> Priorities() const {
    std::vector<int> out;
    for (const auto& camera : manager->cameras) out.push_back(camera.Get()->Priority());
    return out;
  }
  Engine::World world;
  // The component belongs to the world, which also destroys it.
  VirtualCameraManager* manager = nullptr;
};

TEST_F(VirtualCameraManagerTest, SwitchingGivesTheChosenViewTheTopPriorityAndNumbersOutsideChangeNothing) {
  struct Case {
    int number;
    std::vector<int> priorities;
  };
  // The rows share one manager, so a number outside 1 to 3 must leave the priorities of the row
  // before it: 5 after 2 still reads {0, 99, 0}. Reordering the rows changes what they expect.
  const std::vector<Case> cases = {{2, {0, 99, 0}}, {5, {0, 99, 0}}, {0, {0, 99, 0}}, {-1, {0, 99, 0}},
                                   {3, {0, 0, 99}}, {4, {0, 0, 99}}, {1, {99, 0, 0}}};
  EXPECT_EQ(Priorities(), (std::vector<int>{10, 11, 12}));
  for (const Case& c : cases) {
    manager->Switch(c.number);
    EXPECT_EQ(Priorities(), c.priorities) << c.number;
  }
}

TEST_F(VirtualCameraManagerTest, TheBrainTakesTheViewSwitchedTo) {
  Engine::GameObject* eye = world.CreateGameObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Engine::Camera>();
  // The brain chooses its view during a step, so one is needed before each look at the active
  // camera. Here view 3 wins with its starting priority of 12.
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(world.GetSystem<Engine::CameraBrain>().ActiveCamera(), manager->GetVirtualCamera(3));
  manager->Switch(2);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(world.GetSystem<Engine::CameraBrain>().ActiveCamera(), manager->GetVirtualCamera(2));
}

TEST_F(VirtualCameraManagerTest, GetVirtualCameraCountsFromOne) {
  EXPECT_EQ(manager->GetVirtualCamera(0), nullptr);
  EXPECT_EQ(manager->GetVirtualCamera(1), manager->cameras[0].Get());
  EXPECT_EQ(manager->GetVirtualCamera(3), manager->cameras[2].Get());
  EXPECT_EQ(manager->GetVirtualCamera(4), nullptr);
  // A view that is gone answers null and is passed over by Switch.
  world.DestroyImmediate(&manager->cameras[1].Get()->GetGameObject());
  EXPECT_EQ(manager->GetVirtualCamera(2), nullptr);
  // The list keeps its empty second entry, so the third view is still number 3. Switch must step
  // over the gap and still lower the first view to 0.
  manager->Switch(3);
  EXPECT_EQ(manager->GetVirtualCamera(3)->Priority(), 99);
  EXPECT_EQ(manager->GetVirtualCamera(1)->Priority(), 0);
}

}  // namespace
}  // namespace Velmora::Tests
