// The breadth-first solver on small car parks drawn as text: '#' a wall, 'G'
// the exit, 'D' the date car, other letters cars (each two cells, its axis
// read from where its second cell lies), the first text line is row 0.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/minigames/exit_parking/ExitParkingBoard.h"
#include "game/minigames/exit_parking/ExitParkingSolver.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::ExitParking;

ExitParkingBoard Draw(const std::vector<std::string>& rows) {
  ExitParkingBoard board;
  std::map<char, std::vector<std::pair<int, int>>> cells;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (c == '#') board.walls |= ExitParkingBoard::Bit(column, row);
      if (c == 'G') board.goals |= ExitParkingBoard::Bit(column, row);
      if (c != '#' && c != 'G' && c != '.') cells[c].push_back({column, row});
    }
  for (const auto& [name, at] : cells) {
    EXPECT_EQ(at.size(), 2U) << name;
    ExitParkingBoard::CarLine car;
    car.name = std::string(1, name);
    car.isDateCar = name == 'D';
    car.alongX = at[0].second == at[1].second;
    car.line = car.alongX ? at[0].second : at[0].first;
    car.offset = car.alongX ? at[0].first : at[0].second;
    board.cars.push_back(car);
  }
  return board;
}

int CarIndex(const ExitParkingBoard& board, char name) {
  for (size_t i = 0; i < board.cars.size(); ++i)
    if (board.cars[i].name == std::string(1, name)) return static_cast<int>(i);
  return -1;
}

struct SolverCase {
  const char* name;
  std::vector<std::string> rows;
  std::optional<int> par;
  bool otherCarReachesGoal;
};

class ExitParkingSolverCases : public ::testing::TestWithParam<SolverCase> {};

TEST_P(ExitParkingSolverCases, FindsTheFewestSlidesAndALineOfThatLength) {
  const SolverCase& c = GetParam();
  const ExitParkingBoard board = Draw(c.rows);
  const ExitParkingSolver solver(board);
  const ExitParkingSolution solution = solver.Solve();
  EXPECT_EQ(solution.par, c.par);
  EXPECT_EQ(solution.otherCarReachesGoal, c.otherCarReachesGoal);
  EXPECT_GE(solution.statesReached, 1U);
  if (c.par) {
    ASSERT_EQ(solution.slides.size(), static_cast<size_t>(*c.par));
    EXPECT_EQ(solution.slides.back().car, CarIndex(board, 'D'));
    EXPECT_EQ(solver.Replay(solution.slides), c.par);
  } else {
    EXPECT_TRUE(solution.slides.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    SmallGrids, ExitParkingSolverCases,
    ::testing::Values(
        SolverCase{"FreeExit",
                   {"########", "#......#", "#......#", "#DD....G", "#......#", "#......#", "#......#", "########"},
                   1,
                   false},
        // A car right before the exit still drives out (its first cell is the exit).
        SolverCase{"ExitNextToTheCar",
                   {"########", "#......#", "#......#", "#....DDG", "#......#", "#......#", "#......#", "########"},
                   1,
                   false},
        SolverCase{"OneBlocker",
                   {"########", "#......#", "#...a..#", "#DD.a..G", "#......#", "#......#", "#......#", "########"},
                   2,
                   false},
        // a must go down, but b below it must first go left: b, a, then the date car.
        SolverCase{"AChainOfBlockers",
                   {"########", "#...#..#", "#...a..#", "#DD.a..G", "#......#", "#..bb..#", "#......#", "########"},
                   3,
                   false},
        SolverCase{"Unsolvable",
                   {"########", "#...#..#", "#...a..#", "#DD.a..G", "#...#..#", "#......#", "#......#", "########"},
                   std::nullopt,
                   false},
        // c, between the couple and the exit, can drive out itself.
        SolverCase{"AnotherCarCanExit",
                   {"########", "#......#", "#......#", "#DD..ccG", "#......#", "#......#", "#......#", "########"},
                   std::nullopt,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// A slide cannot stop early: it goes to the last free cell before a car, a wall or the grid's edge.
TEST(ExitParkingSolverTest, ASlideGoesToTheLastFreeCellAndABlockedCarDoesNotMove) {
  const ExitParkingBoard board =
      Draw({"########", "#......#", "#...a..#", "#DD.a..G", "#......#", "#......#", "#......#", "##.....#"});
  const ExitParkingSolver solver(board);
  const int date = CarIndex(board, 'D');
  const int a = CarIndex(board, 'a');
  const auto forward = solver.Slide(solver.StartKey(), date, 1);
  ASSERT_TRUE(forward);
  EXPECT_EQ(forward->cells, 1);
  EXPECT_EQ(forward->offset, 2);
  EXPECT_FALSE(forward->reachesGoal);
  EXPECT_FALSE(solver.Slide(solver.StartKey(), date, -1)) << "a wall right behind it";
  const auto down = solver.Slide(solver.StartKey(), a, 1);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->offset, 6) << "down to the grid's last row, open at the bottom";
  const auto up = solver.Slide(solver.StartKey(), a, -1);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->offset, 1);
}

TEST(ExitParkingSolverTest, ReplayRejectsALineThatDoesNotDriveTheCoupleOut) {
  const ExitParkingBoard board =
      Draw({"########", "#......#", "#...a..#", "#DD.a..G", "#......#", "#......#", "#......#", "########"});
  const ExitParkingSolver solver(board);
  const int date = CarIndex(board, 'D');
  const int a = CarIndex(board, 'a');
  EXPECT_EQ(solver.Replay({{a, 1}, {date, 1}}), 2);
  EXPECT_EQ(solver.Replay({{a, -1}, {a, 1}, {date, 1}}), 3);
  EXPECT_FALSE(solver.Replay({{date, 1}})) << "a still blocks: the couple stops before it";
  EXPECT_FALSE(solver.Replay({{date, -1}, {a, 1}, {date, 1}})) << "a slide that does not move";
  EXPECT_FALSE(solver.Replay({{a, 1}, {date, 1}, {a, -1}})) << "slides after the couple left";
  EXPECT_FALSE(solver.Replay({{7, 1}})) << "no such car";
}

}  // namespace
}  // namespace Velmora::Tests
