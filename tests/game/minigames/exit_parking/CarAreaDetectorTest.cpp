// The probe's bookkeeping of what it overlaps, told its trigger contacts
// directly: blockers are counted, the exit flag stays, side walls count once a place.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/minigames/exit_parking/Car.h"
#include "game/minigames/exit_parking/CarAreaDetector.h"
#include "game/minigames/exit_parking/GoalObject.h"
#include "game/minigames/exit_parking/SideWall.h"
#include "game/minigames/exit_parking/Wall.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::ExitParking;

class ProbeBench {
 public:
  ProbeBench() { probe = world.CreateGameObject("Probe")->AddComponent<CarAreaDetector>(); }
  template <class Marker>
  Engine::Collider& Thing(const char* name) {
    Engine::GameObject* object = world.CreateGameObject(name);
    object->AddComponent<Marker>();
    return *object->AddComponent<Engine::BoxCollider>();
  }
  void At(float z) { probe->GetTransform().SetPosition({0.0F, 0.6F, z}); }

  Engine::World world;
  CarAreaDetector* probe = nullptr;
};

// A car leaving the probe's cell does not free it while a wall still holds it.
TEST(CarAreaDetectorTest, ACellIsFreeOnlyWhenItsLastBlockerHasLeft) {
  ProbeBench bench;
  Engine::Collider& car = bench.Thing<Car>("Car");
  Engine::Collider& wall = bench.Thing<Wall>("Wall");
  EXPECT_TRUE(bench.probe->GetIsMovable());
  bench.probe->OnTriggerEnter(car);
  bench.probe->OnTriggerEnter(wall);
  bench.probe->OnTriggerExit(car);
  EXPECT_FALSE(bench.probe->GetIsMovable());
  bench.probe->OnTriggerExit(wall);
  EXPECT_TRUE(bench.probe->GetIsMovable());
  bench.probe->OnTriggerExit(wall);  // a stray exit does not make the count go below nothing
  bench.probe->OnTriggerEnter(car);
  EXPECT_FALSE(bench.probe->GetIsMovable());
}

TEST(CarAreaDetectorTest, TheExitFlagStaysAfterTheProbeHasLeftTheExit) {
  ProbeBench bench;
  Engine::Collider& goal = bench.Thing<GoalObject>("Exit");
  bench.probe->OnTriggerEnter(goal);
  EXPECT_TRUE(bench.probe->IsGoal());
  EXPECT_TRUE(bench.probe->IsAtGoal());
  EXPECT_TRUE(bench.probe->GetIsMovable()) << "the exit is no blocker";
  bench.probe->OnTriggerExit(goal);
  EXPECT_TRUE(bench.probe->IsGoal());
  EXPECT_FALSE(bench.probe->IsAtGoal());
}

// Touches of side walls count once per place along z: places closer than 0.15 are the same.
TEST(CarAreaDetectorTest, SideWallsCountAtDistinctPlacesAlongZ) {
  struct Touch {
    float z;
    int count;
  };
  const Touch touches[] = {{0.0F, 1}, {0.1F, 1}, {0.26F, 2}, {0.4F, 2}, {-2.5F, 3}, {-2.5F, 3}, {0.0F, 4}};
  ProbeBench bench;
  Engine::Collider& side = bench.Thing<SideWall>("Side");
  EXPECT_FALSE(bench.probe->IsSecondTutorialEnd());
  for (const Touch& touch : touches) {
    bench.At(touch.z);
    bench.probe->OnTriggerEnter(side);
    EXPECT_EQ(bench.probe->SideWallCount(), touch.count) << "at z " << touch.z;
  }
  EXPECT_TRUE(bench.probe->IsSecondTutorialEnd());
}

TEST(CarAreaDetectorTest, OneCarHoldsTheProbeAtATime) {
  ProbeBench bench;
  Car* first = bench.world.CreateGameObject("First")->AddComponent<Car>();
  Car* second = bench.world.CreateGameObject("Second")->AddComponent<Car>();
  EXPECT_TRUE(bench.probe->TryHold(*first));
  EXPECT_TRUE(bench.probe->TryHold(*first));
  EXPECT_FALSE(bench.probe->TryHold(*second));
  bench.probe->Release(*second);  // only the holder lets go
  EXPECT_FALSE(bench.probe->TryHold(*second));
  bench.probe->Release(*first);
  EXPECT_TRUE(bench.probe->TryHold(*second));
}

// The probe faces the slide and sits one unit beyond the tested cell's place, a thousandth below.
TEST(CarAreaDetectorTest, StartCheckingPlacesTheProbeOneUnitAheadInTheSlide) {
  ProbeBench bench;
  bench.probe->StartChecking({1.0F, 0.0F, 0.0F}, -1, {5.0F, 0.6F, 2.0F});
  const Engine::Vector3 at = bench.probe->GetTransform().Position();
  EXPECT_NEAR(at.x, 4.0F, 1e-4F);
  EXPECT_NEAR(at.y, 0.599F, 1e-4F);
  EXPECT_NEAR(at.z, 2.0F, 1e-4F);
  EXPECT_NEAR(bench.probe->GetTransform().Forward().x, 1.0F, 1e-4F);
}

}  // namespace
}  // namespace Velmora::Tests
