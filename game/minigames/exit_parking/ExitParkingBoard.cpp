/*
 * Turns an instantiated stage into the bit masks and car lines that the solver searches. World
 * positions are taken relative to the stage's root and converted to cells; walls and exits become
 * 64-bit masks, and a car becomes an axis, a line and an offset. Whatever does not fit the grid is
 * left out and reported in `problems`, so the board describes the stage fully only when nothing
 * was added to that list.
 */
#include "game/minigames/exit_parking/ExitParkingBoard.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/minigames/exit_parking/Car.h"
#include "game/minigames/exit_parking/DateCar.h"
#include "game/minigames/exit_parking/GoalObject.h"
#include "game/minigames/exit_parking/Wall.h"

namespace Velmora::Game::ExitParking {

namespace {

// Counted in cells for positions, so 0.05 allows 0.125 world units; the facing test applies the
// same number to a component of the forward vector.
constexpr float Tolerance = 0.05F;
constexpr int N = ExitParkingBoard::Size;

// A world coordinate in cells from the grid's low edge.
float InCells(float world, float origin) { return (world - origin) / ExitParkingBoard::CellSize + N / 2.0F; }

bool Whole(float cells) { return std::abs(cells - std::round(cells)) <= Tolerance; }

// The cells a marker's colliders cover, or a problem when a box is not on whole cells of the grid.
std::uint64_t CoveredCells(const Engine::Component& marker, const Engine::Vector3& origin,
                           std::vector<std::string>& problems, const char* what) {
  std::uint64_t cells = 0;
  const auto colliders = marker.GetGameObject().GetComponents<Engine::Collider>();
  if (colliders.empty()) problems.push_back(fmt::format("{} '{}' has no collider", what, marker.GetTransform().Path()));
  for (const Engine::Collider* collider : colliders) {
    const Engine::Bounds bounds = collider->GetBounds();
    const float x0 = InCells(bounds.Min().x, origin.x);
    const float x1 = InCells(bounds.Max().x, origin.x);
    const float z0 = InCells(bounds.Min().z, origin.z);
    const float z1 = InCells(bounds.Max().z, origin.z);
    // These range tests must come before Bit(): column 8 would land in column 0 of the next row,
    // and a shift below 0 or above 63 is undefined. A thin box whose two edges round to the same
    // grid line covers nothing and is refused too.
    if (!Whole(x0) || !Whole(x1) || !Whole(z0) || !Whole(z1) || std::round(x0) < 0 || std::round(z0) < 0 ||
        std::round(x1) > N || std::round(z1) > N || std::round(x1) <= std::round(x0) ||
        std::round(z1) <= std::round(z0)) {
      problems.push_back(
          fmt::format("{} '{}' is not on whole cells of the {} x {} grid", what, marker.GetTransform().Path(), N, N));
      continue;
    }
    // The upper edge is exclusive. With the root at 0, a box from x -10 to -5 and z -2.5 to 0
    // gives columns 0 to 2 and rows 3 to 4, so bits 24 and 25 are set.
    for (int column = static_cast<int>(std::round(x0)); column < static_cast<int>(std::round(x1)); ++column)
      for (int row = static_cast<int>(std::round(z0)); row < static_cast<int>(std::round(z1)); ++row)
        cells |= ExitParkingBoard::Bit(column, row);
  }
  return cells;
}

}  // namespace

ExitParkingBoard ExitParkingBoard::FromStage(const Engine::GameObject& root, std::vector<std::string>& problems) {
  ExitParkingBoard board;
  const Engine::Vector3 origin = root.GetTransform().Position();
  for (const Wall* wall : root.GetComponentsInChildren<Wall>(true))
    board.walls |= CoveredCells(*wall, origin, problems, "the wall");
  for (const GoalObject* goal : root.GetComponentsInChildren<GoalObject>(true))
    board.goals |= CoveredCells(*goal, origin, problems, "the exit");
  // Refused exit boxes set no bits, so a stage whose exits are all off the grid gets this message
  // as well.
  if (board.goals == 0) problems.push_back("the stage has no exit (GoalObject)");
  for (const Car* car : root.GetComponentsInChildren<Car>(true)) {
    const Engine::Transform& transform = car->GetTransform();
    const std::string path = transform.Path();
    const Engine::Vector3 forward = transform.Forward();
    const Engine::Vector3 at = transform.Position();
    CarLine line;
    line.name = car->GetGameObject().Name();
    line.isDateCar = car->GetGameObject().GetComponent<DateCar>() != nullptr;
    if (std::abs(std::abs(forward.x) - 1.0F) <= Tolerance)
      line.alongX = true;
    else if (std::abs(std::abs(forward.z) - 1.0F) > Tolerance) {
      problems.push_back(fmt::format("the car '{}' does not face along x or z", path));
      continue;
    }
    // The pivot sits on the line between the car's two cells, across the line in a cell's middle.
    const float along = InCells(line.alongX ? at.x : at.z, line.alongX ? origin.x : origin.z);
    const float across = InCells(line.alongX ? at.z : at.x, line.alongX ? origin.z : origin.x) - 0.5F;
    if (!Whole(along) || !Whole(across) || std::round(along) < 1 || std::round(along) > N - 1 ||
        std::round(across) < 0 || std::round(across) > N - 1) {
      problems.push_back(fmt::format("the car '{}' is not on two whole cells of the {} x {} grid", path, N, N));
      continue;
    }
    // With the root at 0, a car along x at x = -5, z = 1.25 has along 2 and across 4, so it holds
    // cells 1 and 2 of row 4 and its offset is 1.
    line.offset = static_cast<int>(std::round(along)) - 1;
    line.forward = (line.alongX ? forward.x : forward.z) > 0.0F ? 1 : -1;
    line.line = static_cast<int>(std::round(across));
    board.cars.push_back(line);
  }
  // A date car refused in the loop above never entered `cars` and so also counts as missing here.
  if (board.DateCarIndex() < 0) problems.push_back("the stage has no date car (DateCar)");
  if (board.cars.size() > static_cast<std::size_t>(MaxCars))
    problems.push_back(fmt::format("the stage has {} cars, at most {} fit a state key", board.cars.size(), MaxCars));
  // Exits count as taken, so no car may start on one. Each car is added after its own test, so of
  // two overlapping cars the later one is named.
  std::uint64_t taken = board.walls | board.goals;
  for (const CarLine& car : board.cars) {
    const std::uint64_t cells =
        (std::uint64_t{1} << LineCell(car, car.offset)) | (std::uint64_t{1} << LineCell(car, car.offset + 1));
    if ((taken & cells) != 0)
      problems.push_back(fmt::format("the car '{}' overlaps a wall, an exit or a car", car.name));
    taken |= cells;
  }
  return board;
}

}  // namespace Velmora::Game::ExitParking
