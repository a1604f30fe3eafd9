// Breadth-first search over the car park's states (a game rule of the exit
// parking puzzle). A move slides one car one way to the last free cell (a
// slide cannot stop early, nor leave the grid); the date car's slide reaching
// an exit solves. A state is each car's offset on its line, 3 bits a car, in
// one 64-bit key; occupancy is ORed from per-car masks, visited keys sit in
// an open-addressing table and parents are 32-bit indices into a flat queue,
// so nothing is allocated per state.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/minigames/exit_parking/ExitParkingBoard.h"

namespace Velmora::Game::ExitParking {

struct ExitParkingSlide {
  int car = 0;
  // +1 or -1 along the car's line.
  int direction = 1;
  bool operator==(const ExitParkingSlide&) const = default;
};

struct ExitParkingSolution {
  // The fewest slides that drive the date car out, or nothing when it cannot leave.
  std::optional<int> par;
  // A shortest line of slides (empty when unsolvable).
  std::vector<ExitParkingSlide> slides;
  // How many distinct states the search reached.
  std::size_t statesReached = 0;
  // A slide of some other car reaches an exit in a reachable state: the goal flag of the probe
  // never clears, so the real scene would freeze every car.
  bool otherCarReachesGoal = false;
  std::vector<ExitParkingSlide> otherCarLine;
};

class ExitParkingSolver {
 public:
  explicit ExitParkingSolver(const ExitParkingBoard& board);

  ExitParkingSolution Solve() const;

  // What one slide does from the state `key`: the car's new offset, or the cells it slid when it
  // reached an exit (`reachesGoal`); nothing when its first cell is blocked.
  struct SlideResult {
    int offset = 0;
    int cells = 0;
    bool reachesGoal = false;
  };
  std::optional<SlideResult> Slide(std::uint64_t key, int car, int direction) const;
  // Plays `slides` from the start: the number of slides until the date car left, or nothing when a
  // slide does not move, a car other than the date car leaves, or the date car never leaves.
  std::optional<int> Replay(const std::vector<ExitParkingSlide>& slides) const;

  std::uint64_t StartKey() const { return m_start; }
  static int OffsetOf(std::uint64_t key, int car) { return static_cast<int>((key >> (3 * car)) & 7U); }
  static std::uint64_t WithOffset(std::uint64_t key, int car, int offset) {
    const int shift = 3 * car;
    return (key & ~(std::uint64_t{7} << shift)) | (static_cast<std::uint64_t>(offset) << shift);
  }

 private:
  std::uint64_t Occupancy(std::uint64_t key) const;
  // Slide with the state's occupancy already ORed together.
  std::optional<SlideResult> SlideIn(std::uint64_t key, std::uint64_t occupancy, int car, int direction) const;

  ExitParkingBoard m_board;
  int m_dateCar = -1;
  std::uint64_t m_start = 0;
  // m_carMasks[car * Size + offset]: the two cells of a car at that offset.
  std::vector<std::uint64_t> m_carMasks;
  // m_lineCells[car * Size + along]: the bit of each cell of a car's line.
  std::vector<std::uint64_t> m_lineCells;
};

}  // namespace Velmora::Game::ExitParking
