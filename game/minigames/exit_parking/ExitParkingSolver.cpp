/*
 * Finds the fewest slides that bring the date car to an exit, and replays stored solutions by the
 * same slide rule. The constructor precomputes the masks of every car position, so a state's
 * occupancy is a few ORs and a slide is a walk over single-bit cells. Solve expands a queue of
 * nodes in order of depth, with KeySet keeping repeated states out, and LineTo follows the parent
 * indices back to the start. Solve and Replay both go through SlideIn, so the two cannot disagree
 * on what a move does.
 */
#include "game/minigames/exit_parking/ExitParkingSolver.h"

#include <algorithm>

namespace Velmora::Game::ExitParking {

namespace {

constexpr int N = ExitParkingBoard::Size;
// No key uses bit 63 (21 cars of 3 bits), so all ones marks an empty slot.
constexpr std::uint64_t Empty = ~std::uint64_t{0};

// Visited keys: open addressing with linear probing, grown by doubling.
class KeySet {
 public:
  // The slot count must stay a power of two, because Place wraps with `size - 1` as a mask.
  KeySet() : m_slots(std::size_t{1} << 12, Empty) {}
  // True when `key` was not there before.
  bool Insert(std::uint64_t key) {
    // Keeps the table at most half full, which guarantees the empty slot that ends Place's loop.
    // With 4096 slots, 2048 keys fit and the next call doubles the table first.
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    if (!Place(m_slots, key)) return false;
    ++m_count;
    return true;
  }
  std::size_t Count() const { return m_count; }

 private:
  // The shifts fold the high bits down: the mask keeps only low bits, and without folding, states
  // that differ only in the later cars would collide.
  static std::size_t Hash(std::uint64_t key) {
    key ^= key >> 33U;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33U;
    return static_cast<std::size_t>(key);
  }
  static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (slots[i] == key) return false;
      if (slots[i] == Empty) {
        slots[i] = key;
        return true;
      }
    }
  }
  void Grow() {
    std::vector<std::uint64_t> bigger(m_slots.size() * 2, Empty);
    // Every key is placed anew because its slot depends on the table's size; the count stays the
    // same.
    for (std::uint64_t key : m_slots)
      if (key != Empty) Place(bigger, key);
    m_slots.swap(bigger);
  }

  std::vector<std::uint64_t> m_slots;
  std::size_t m_count = 0;
};

// `parent` is an index, not a pointer, so it survives the queue's reallocation. The narrow `car`
// is enough for the 21 cars a key can hold.
struct Node {
  std::uint64_t key;
  std::uint32_t parent;
  std::uint8_t car;
  std::int8_t direction;
};

constexpr std::uint32_t NoParent = 0xffffffffU;

// `last` is passed apart because a slide into an exit never becomes a node. If `index` lies two
// moves from the start, the walk collects last, second, first, and the reversal gives a line of
// three slides.
std::vector<ExitParkingSlide> LineTo(const std::vector<Node>& queue, std::uint32_t index, ExitParkingSlide last) {
  std::vector<ExitParkingSlide> line{last};
  for (std::uint32_t at = index; queue[at].parent != NoParent; at = queue[at].parent)
    line.push_back({queue[at].car, queue[at].direction});
  std::reverse(line.begin(), line.end());
  return line;
}

}  // namespace

int ExitParkingBoard::DateCarIndex() const {
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i].isDateCar) return static_cast<int>(i);
  // No car index equals -1, so a board without a date car simply gets no par.
  return -1;
}

ExitParkingSolver::ExitParkingSolver(const ExitParkingBoard& board) : m_board(board) {
  // A car past the 21st would need bits beyond the key, so extra cars are cut before the date car
  // is looked up.
  if (m_board.cars.size() > static_cast<std::size_t>(ExitParkingBoard::MaxCars))
    m_board.cars.resize(ExitParkingBoard::MaxCars);
  m_dateCar = m_board.DateCarIndex();
  const std::size_t count = m_board.cars.size();
  // Each car has a row of N entries so that both tables share one index; the last mask of a row
  // stays 0, since offsets end at 6.
  m_carMasks.assign(count * N, 0);
  m_lineCells.assign(count * N, 0);
  for (std::size_t car = 0; car < count; ++car) {
    const auto& line = m_board.cars[car];
    for (int along = 0; along < N; ++along)
      m_lineCells[car * N + along] = std::uint64_t{1} << ExitParkingBoard::LineCell(line, along);
    for (int offset = 0; offset + ExitParkingBoard::CarLength <= N; ++offset)
      m_carMasks[car * N + offset] = m_lineCells[car * N + offset] | m_lineCells[car * N + offset + 1];
    // The clamp keeps a board filled by other means than FromStage within 0 to 6, so the offset
    // fits its 3 bits and has a mask.
    m_start = WithOffset(m_start, static_cast<int>(car), std::clamp(line.offset, 0, N - ExitParkingBoard::CarLength));
  }
}

std::uint64_t ExitParkingSolver::Occupancy(std::uint64_t key) const {
  std::uint64_t cells = 0;
  for (std::size_t car = 0; car < m_board.cars.size(); ++car)
    cells |= m_carMasks[car * N + static_cast<std::size_t>(OffsetOf(key, static_cast<int>(car)))];
  return cells;
}

std::optional<ExitParkingSolver::SlideResult> ExitParkingSolver::Slide(std::uint64_t key, int car,
                                                                       int direction) const {
  // Only the car index is checked here; the direction must already be 1 or -1, as SlideIn uses it
  // as its step.
  if (car < 0 || car >= static_cast<int>(m_board.cars.size())) return std::nullopt;
  return SlideIn(key, Occupancy(key), car, direction);
}

std::optional<ExitParkingSolver::SlideResult> ExitParkingSolver::SlideIn(std::uint64_t key, std::uint64_t occupancy,
                                                                         int car, int direction) const {
  const auto c = static_cast<std::size_t>(car);
  const int offset = OffsetOf(key, car);
  const std::uint64_t blocked = (occupancy & ~m_carMasks[c * N + static_cast<std::size_t>(offset)]) | m_board.walls;
  SlideResult result;
  // The cell ahead of the car's front, then on until a blocker, the exit or the grid's edge.
  for (int along = direction > 0 ? offset + ExitParkingBoard::CarLength : offset - 1; along >= 0 && along < N;
       along += direction) {
    const std::uint64_t cell = m_lineCells[c * N + static_cast<std::size_t>(along)];
    // Tested before the blockers, so no slide ever comes to rest on an exit cell.
    if ((m_board.goals & cell) != 0) {
      result.reachesGoal = true;
      break;
    }
    if ((blocked & cell) != 0) break;
    ++result.cells;
  }
  // A car right in front of the exit slides 0 cells and still makes a valid move.
  if (result.cells == 0 && !result.reachesGoal) return std::nullopt;
  result.offset = offset + direction * result.cells;
  return result;
}

ExitParkingSolution ExitParkingSolver::Solve() const {
  ExitParkingSolution solution;
  std::vector<Node> queue;
  queue.reserve(std::size_t{1} << 12);
  KeySet visited;
  visited.Insert(m_start);
  queue.push_back({m_start, NoParent, 0, 0});
  const int cars = static_cast<int>(m_board.cars.size());
  for (std::uint32_t head = 0; head < queue.size(); ++head) {
    // Copied rather than referenced, since push_back below may move the queue's storage.
    const std::uint64_t key = queue[head].key;
    const std::uint64_t occupancy = Occupancy(key);
    for (int car = 0; car < cars; ++car) {
      for (int direction : {1, -1}) {
        const auto slide = SlideIn(key, occupancy, car, direction);
        if (!slide) continue;
        const ExitParkingSlide move{car, direction};
        if (slide->reachesGoal) {
          if (car == m_dateCar) {
            // The queue runs in order of depth, so the first hit is a shortest one. The search
            // still goes on, to look for other cars reaching an exit and to count all states.
            if (!solution.par) {
              solution.slides = LineTo(queue, head, move);
              solution.par = static_cast<int>(solution.slides.size());
            }
          } else if (!solution.otherCarReachesGoal) {
            solution.otherCarReachesGoal = true;
            solution.otherCarLine = LineTo(queue, head, move);
          }
          continue;
        }
        const std::uint64_t next = WithOffset(key, car, slide->offset);
        // Marking a state when it is queued, not when it is expanded, keeps it from being queued
        // twice.
        if (visited.Insert(next))
          queue.push_back({next, head, static_cast<std::uint8_t>(car), static_cast<std::int8_t>(direction)});
      }
    }
  }
  solution.statesReached = visited.Count();
  return solution;
}

std::optional<int> ExitParkingSolver::Replay(const std::vector<ExitParkingSlide>& slides) const {
  std::uint64_t key = m_start;
  const int cars = static_cast<int>(m_board.cars.size());
  for (std::size_t i = 0; i < slides.size(); ++i) {
    const ExitParkingSlide& move = slides[i];
    if (move.car < 0 || move.car >= cars || (move.direction != 1 && move.direction != -1)) return std::nullopt;
    const auto slide = Slide(key, move.car, move.direction);
    if (!slide) return std::nullopt;
    if (slide->reachesGoal) {
      // The exit ends the line: slides left over after it, or another car reaching it, make the
      // whole list invalid.
      if (move.car != m_dateCar || i + 1 != slides.size()) return std::nullopt;
      return static_cast<int>(slides.size());
    }
    key = WithOffset(key, move.car, slide->offset);
  }
  // Reached when the list is empty or runs out with the date car still inside.
  return std::nullopt;
}

}  // namespace Velmora::Game::ExitParking
