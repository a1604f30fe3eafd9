// The content check run by `velmora validate`: every data asset, prefab and
// scene is loaded, then every check the game registers runs (tables that
// refer to each other, stages that must be clearable).
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/assets/LoadReport.h"

namespace Velmora::Engine {

class Validation {
 public:
  using Check = std::function<void(LoadReport&)>;
  // Registered checks run after the generic loading, in name order.
  static void Register(std::string name, Check check);
  // One step done: the loading of every asset, or one registered check.
  struct Step {
    std::string what;
    size_t problems = 0;  // found by this step
    double seconds = 0.0;
  };
  using Progress = std::function<void(const Step&)>;
  // Loads everything under the asset roots and runs the checks but those named in `leaveOut`;
  // problems go to `report`; `progress` hears of each step as it ends.
  static void Run(LoadReport& report, const std::set<std::string>& leaveOut = {}, const Progress& progress = {});
  // Number of assets the last Run looked at, by kind (scenes, prefabs, data, checks).
  struct Counts {
    int scenes = 0;
    int prefabs = 0;
    int data = 0;
    int checks = 0;
  };
  static Counts LastCounts();
};

}  // namespace Velmora::Engine

#define VELMORA_REGISTER_VALIDATION(Name, Function)                                                                \
  namespace {                                                                                                      \
  [[maybe_unused]] const bool VELMORA_CONCAT(velmoraCheckRegistered_,                                              \
                                             __LINE__) = (::Velmora::Engine::Validation::Register(Name, Function), \
                                                          true);                                                   \
  }
