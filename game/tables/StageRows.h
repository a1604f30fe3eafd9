// The rows of a mini-game's stage table: stage n is row n-1 of `stages`.
// Each table derives from it with its own row type and the name it is
// stored under, and describes `stages` as its one field.
#pragma once

#include <cstddef>
#include <vector>

namespace Velmora::Game {

template <class Row>
struct StageRows {
  std::vector<Row> stages;

  int Max() const { return static_cast<int>(stages.size()); }
  // The row of a 1-based stage, or null outside 1..Max.
  const Row* Get(int stage) const {
    if (stage < 1 || stage > Max()) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
  }
  const std::vector<Row>& All() const { return stages; }
};

}  // namespace Velmora::Game
