// Cars of the shipped first stage driven by pointer points through the real
// physics and probe. Its car park (first line the far row):
//   ########
//   #..a...#    a: column 3, facing the far wall
//   #..a.bb#    b: facing the right wall
//   #DD....G    the couple, four free cells before the exit
//   #......#
//   #.cc..e#    c: two free cells ahead (then e), one behind
//   #.....e#
//   ########
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "game/minigames/exit_parking/DateCar.h"
#include "game/minigames/exit_parking/FloorObject.h"
#include "tests/game/minigames/exit_parking/ParkingTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::ExitParking;
using Engine::Vector3;

float CellsMoved(const Car& car, const Vector3& from) {
  return glm::dot(car.GetTransform().Position() - from, car.GetTransform().Forward()) / car.MoveRange();
}

struct SlideCase {
  const char* name;
  const char* car;
  float along;
  float across;
  int cells;  // signed, along the car's forward axis
};
void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.name; }

class ParkingSlideTable : public ::testing::TestWithParam<SlideCase> {};

// n free cells slide n cells in n x moveSpeed seconds; a blocked car stays, with no haptic.
TEST_P(ParkingSlideTable, SlidesToTheLastFreeCell) {
  const SlideCase& c = GetParam();
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& car = park.CarNamed(c.car);
  const Vector3 from = car.GetTransform().Position();
  const int haptics = park.Haptics();
  park.Drag(car, c.along, c.across);
  park.UntilIdle(car);
  EXPECT_NEAR(CellsMoved(car, from), static_cast<float>(c.cells), 0.01F);
  EXPECT_EQ(car.SlideCount(), c.cells != 0 ? 1 : 0);
  EXPECT_EQ(park.Haptics() - haptics, c.cells != 0 ? 1 : 0);
  if (c.cells != 0) {
    EXPECT_EQ(car.LastSlideCells(), std::abs(c.cells));
    EXPECT_NEAR(car.LastSlideSeconds(), car.moveSpeed * static_cast<float>(std::abs(c.cells)), 1e-5F);
  }
}

INSTANTIATE_TEST_SUITE_P(FirstStage, ParkingSlideTable,
                         ::testing::Values(SlideCase{"WithinTheBorderRange", "CarC", 0.5F, 0.0F, 0},
                                           SlideCase{"AcrossTheAxis", "CarC", 0.0F, 3.0F, 0},
                                           SlideCase{"TwoFreeCellsAhead", "CarC", 2.0F, 0.0F, 2},
                                           SlideCase{"OneFreeCellBehind", "CarC", -2.0F, 0.0F, -1},
                                           SlideCase{"DownToTheCarBelow", "CarA", -2.0F, 0.0F, -2},
                                           SlideCase{"IntoTheFarWall", "CarA", 2.0F, 0.0F, 0},
                                           SlideCase{"IntoTheRightWall", "CarB", 2.0F, 0.0F, 0},
                                           SlideCase{"BackToTheCarBeside", "CarB", -2.0F, 0.0F, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The probe meets the exit at its fifth placement: the couple drives 5 + 13 cells and leaves.
TEST(ParkingCarTest, TheExitAtTheFifthPlacementDrivesTheCoupleEighteenCells) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& couple = park.CarNamed("DateCar");
  const Vector3 from = couple.GetTransform().Position();
  park.Drag(couple, 2.0F);
  park.UntilIdle(couple);
  EXPECT_EQ(couple.LastSlideCells(), 5 + Car::CellsBeyondGoal);
  EXPECT_NEAR(couple.LastSlideSeconds(), couple.moveSpeed * 18.0F, 1e-5F);
  EXPECT_NEAR(CellsMoved(couple, from), 18.0F, 0.01F);
  EXPECT_TRUE(park.Probe().IsGoal());
  // The exit flag stays: no car slides any more.
  Car& c = park.CarNamed("CarC");
  const Vector3 before = c.GetTransform().Position();
  park.Drag(c, 2.0F);
  park.UntilIdle(c);
  EXPECT_NEAR(CellsMoved(c, before), 0.0F, 0.01F);
}

// A blocked car gives nothing and tries again on the next drag frame (here after the way is free).
TEST(ParkingCarTest, ABlockedCarRetriesOnTheNextDragFrame) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& b = park.CarNamed("CarB");
  Car& a = park.CarNamed("CarA");
  const Vector3 from = b.GetTransform().Position();
  const int haptics = park.Haptics();
  park.Drag(b, 2.0F);  // into the right wall
  park.UntilIdle(b);
  EXPECT_FALSE(b.IsMoving());
  EXPECT_EQ(park.Haptics(), haptics);
  park.Drag(a, -2.0F);  // a makes way: b now has four free cells behind it
  park.UntilIdle(a);
  park.Drag(b, -2.0F);
  park.UntilIdle(b);
  EXPECT_NEAR(CellsMoved(b, from), -4.0F, 0.01F);
}

// After a slide the drag's pivot is the point of the frame that started it: the finger must pass
// the border range again from there, either way.
TEST(ParkingCarTest, AContinuedDragMeasuresFromTheNewPivot) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& c = park.CarNamed("CarC");
  const Vector3 from = c.GetTransform().Position();
  const Vector3 top = from + Vector3(0.0F, 0.6F, 0.0F);
  const Vector3 forward = c.GetTransform().Forward();
  c.SetClickedPosition(park.ScreenAt(top));
  c.ScreenMover(park.ScreenAt(top + forward * 2.0F));
  park.UntilIdle(c);
  ASSERT_NEAR(CellsMoved(c, from), 2.0F, 0.01F);
  const Vector3 pivot = c.PivotPosition();
  EXPECT_NEAR(glm::dot(pivot - top, forward), 2.0F, 0.6F);
  // Half a unit back from the new pivot: within the range, nothing.
  c.ScreenMover(park.ScreenAt(pivot - forward * 0.5F));
  park.UntilIdle(c);
  EXPECT_NEAR(CellsMoved(c, from), 2.0F, 0.01F);
  // Two units back from it: three free cells behind.
  c.ScreenMover(park.ScreenAt(pivot - forward * 2.0F));
  park.UntilIdle(c);
  EXPECT_NEAR(CellsMoved(c, from), -1.0F, 0.01F);
}

// The very first slide of the scene reads the cell it tests, not where the probe was before.
TEST(ParkingCarTest, TheFirstSlideOfTheSceneSeesTheCarInItsWay) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& b = park.CarNamed("CarB");
  const Vector3 from = b.GetTransform().Position();
  park.Drag(b, -2.0F);
  park.UntilIdle(b);
  EXPECT_NEAR(CellsMoved(b, from), -1.0F, 0.01F) << "a is the second cell behind b";
}

// With the time scale at 0 no physics step comes: the car waits on its first cell instead of
// sending the probe on beyond the car park, and goes on once time runs again.
TEST(ParkingCarTest, AtTimeScaleZeroThePlanningWaitsAndThenGoesOn) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& c = park.CarNamed("CarC");
  const Vector3 from = c.GetTransform().Position();
  park.world->GetTime().timeScale = 0.0F;
  park.Drag(c, 2.0F);
  park.Frames(120);
  EXPECT_TRUE(c.IsMoving());
  const Vector3 probe = park.Probe().GetTransform().Position();
  EXPECT_LT(glm::length(probe - from), 2.0F * c.MoveRange()) << "one placement only";
  EXPECT_NEAR(CellsMoved(c, from), 0.0F, 0.01F);
  park.world->GetTime().timeScale = 1.0F;
  park.UntilIdle(c);
  EXPECT_NEAR(CellsMoved(c, from), 2.0F, 0.01F);
}

// One car at a time: a second car's drag while the first plans or slides does nothing, and
// once the first is done the second plans against where the first now stands.
TEST(ParkingCarTest, OneCarPlansAndSlidesAtATime) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  Car& c = park.CarNamed("CarC");
  Car& a = park.CarNamed("CarA");
  const Vector3 aFrom = a.GetTransform().Position();
  park.Drag(c, 2.0F);
  park.Drag(a, -2.0F);
  EXPECT_TRUE(c.IsMoving());
  EXPECT_FALSE(a.IsMoving());
  park.UntilIdle(c);
  EXPECT_NEAR(CellsMoved(a, aFrom), 0.0F, 0.01F);
  park.Drag(a, -2.0F);
  park.UntilIdle(a);
  EXPECT_NEAR(CellsMoved(a, aFrom), -4.0F, 0.01F) << "c has left column 3: a goes down to the first row";
}

// The tile under a car is on the layer pointer rays ignore, and back on the default one once it has gone.
TEST(ParkingCarTest, TheFloorUnderACarIgnoresThePointerUntilTheCarLeaves) {
  ParkingWorld park;
  park.Seconds(ParkingWorld::SettledSeconds);
  auto tile = [&](int column, int row) -> Scenes::Game::ExitParking::FloorObject& {
    return *park.Find("Floor/Tile_" + std::to_string(column) + "_" + std::to_string(row))
                .GetComponent<Scenes::Game::ExitParking::FloorObject>();
  };
  EXPECT_EQ(tile(2, 2).GetGameObject().Layer(), 2);  // under c
  EXPECT_EQ(tile(4, 2).GetGameObject().Layer(), 0);
  Car& c = park.CarNamed("CarC");
  park.Drag(c, 2.0F);
  park.UntilIdle(c);
  EXPECT_EQ(tile(2, 2).GetGameObject().Layer(), 0);
  EXPECT_EQ(tile(4, 2).GetGameObject().Layer(), 2);
}

}  // namespace
}  // namespace Velmora::Tests
