// The car park of a stage as the solver sees it: an 8 x 8 grid of cells of
// `CellSize` world units around the stage's root (walls and the exit
// included), the wall cells, the exit cells and the cars, each two cells long
// on its own row or column. Read from an instantiated stage: every Car by its
// pose (its pivot on the line between its two cells), every Wall and
// GoalObject by the cells its box covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Game::ExitParking {

struct ExitParkingBoard {
  static constexpr int Size = 8;
  static constexpr int CarLength = 2;
  static constexpr float CellSize = 2.5F;
  // 3 bits a car in one 64-bit state key.
  static constexpr int MaxCars = 21;

  struct CarLine {
    std::string name;
    // Along world x (a row), else along world z (a column).
    bool alongX = false;
    // The row (alongX) or the column the car drives on.
    int line = 0;
    // The first of its two cells along the line, 0..Size-2.
    int offset = 0;
    bool isDateCar = false;
    // +1 when the car faces towards higher cells of its line, -1 when it faces back.
    int forward = 1;
  };

  std::uint64_t walls = 0;
  std::uint64_t goals = 0;
  std::vector<CarLine> cars;

  static constexpr int Cell(int column, int row) { return row * Size + column; }
  static constexpr std::uint64_t Bit(int column, int row) { return std::uint64_t{1} << Cell(column, row); }
  // The cell at position `along` of a car's line.
  static int LineCell(const CarLine& car, int along) {
    return car.alongX ? Cell(along, car.line) : Cell(car.line, along);
  }
  int DateCarIndex() const;

  // Reads the stage under `root`; every car, wall or exit off the grid is a problem in `problems`.
  static ExitParkingBoard FromStage(const Engine::GameObject& root, std::vector<std::string>& problems);
};

}  // namespace Velmora::Game::ExitParking
