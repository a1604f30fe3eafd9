// How many stages each level scene has, told by the mini-game that owns the
// scene, so that `velmora validate` can check every level row's stage:
//   VELMORA_REGISTER_LEVEL_STAGES("Find", [] { return FindStageCount(); })
// A scene that registers nothing (or whose count is unknown, e.g. its table is
// missing) has its stage numbers checked only from 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

class LevelStages {
 public:
  static bool Register(const std::string& scene, std::function<std::optional<int>()> stageCount);
  static void Unregister(const std::string& scene);
  // The scene's number of stages, if its mini-game told it.
  static std::optional<int> Count(const std::string& scene);
  // Every scene whose mini-game registered its stages, in name order.
  static std::vector<std::string> Scenes();
};

}  // namespace Velmora

#ifndef VELMORA_CONCAT
#define VELMORA_CONCAT_INNER(a, b) a##b
#define VELMORA_CONCAT(a, b) VELMORA_CONCAT_INNER(a, b)
#endif
#define VELMORA_REGISTER_LEVEL_STAGES(Scene, CountFunction)                                                      \
  namespace {                                                                                                    \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraLevelStages_,                                                \
                                             __LINE__) = ::Velmora::LevelStages::Register(Scene, CountFunction); \
  }
