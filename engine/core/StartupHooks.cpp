/*
 * Keeps a sorted list of named start-up functions and runs those not yet marked as run. An
 * exception derived from std::exception is logged and the next hook still runs.
 */
#include "engine/core/StartupHooks.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {
struct Hook {
  int order = 0;
  std::string name;
  std::function<void()> function;
  bool ran = false;
};
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}
void Sort() {
  std::stable_sort(Hooks().begin(), Hooks().end(), [](const Hook& a, const Hook& b) {
    // Breaking ties by name makes the order independent of which hook registered first.
    return a.order != b.order ? a.order < b.order : a.name < b.name;
  });
}
}  // namespace

void StartupHooks::Register(int order, std::string name, std::function<void()> hook) {
  for (auto& existing : Hooks())
    if (existing.name == name) {
      // Registering a known name replaces its function but keeps its run mark, so a hook that
      // already ran does not run again until ResetRunState.
      existing.order = order;
      existing.function = std::move(hook);
      Sort();
      return;
    }
  Hooks().push_back({order, std::move(name), std::move(hook), false});
  Sort();
}

void StartupHooks::RunAll() {
  for (size_t i = 0; i < Hooks().size(); ++i) {
    if (Hooks()[i].ran) continue;
    // Marked before the call, so a hook that throws is not retried and a nested RunAll does not
    // re-enter it.
    Hooks()[i].ran = true;
    // Called through a copy, because a hook that registers another can move the vector's elements.
    auto function = Hooks()[i].function;
    try {
      function();
    } catch (const std::exception& e) {
      Log::Error("start-up hook '{}' failed: {}", Hooks()[i].name, e.what());
    }
  }
}

std::vector<std::string> StartupHooks::OrderedNames() {
  std::vector<std::string> names;
  for (const auto& hook : Hooks()) names.push_back(hook.name);
  return names;
}

void StartupHooks::ResetRunState() {
  for (auto& hook : Hooks()) hook.ran = false;
}

}  // namespace Velmora::Engine
