// Functions the game registers to run once per process, in a fixed order
// (by their order number, then by name), before the first scene loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine {

class StartupHooks {
 public:
  static void Register(int order, std::string name, std::function<void()> hook);
  // Runs every hook not yet run, in order; later calls run only new hooks.
  static void RunAll();
  static std::vector<std::string> OrderedNames();
  // Lets a test run the hooks again in a fresh world.
  static void ResetRunState();
};

}  // namespace Velmora::Engine
