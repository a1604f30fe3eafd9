// What the naive plays of a shipped stage may do: from the fifth stage of a
// mini-game on, at most one naive play in four clears, and in the last third
// of the pin stages pulling every pin fast never clears.
#pragma once

#include <optional>
#include <string>

#include "app/stages/naive/NaiveShare.h"

namespace Velmora::App {

class NaiveRules {
 public:
  // How the stage breaks the rules, or nothing; `stageCount` is the number of stages of its scene.
  static std::optional<std::string> Broken(const NaiveShare& share, int stageCount);
};

}  // namespace Velmora::App
