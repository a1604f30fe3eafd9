/*
 * Keeps one process-wide list of panels, built on first use and guarded by a mutex. Readers get
 * copies, so they can walk panels and run their callbacks without holding the lock.
 */
#include "engine/render/DebugPanels.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Velmora::Engine {

namespace {
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, DebugPanel>> panels;
  int nextId = 1;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

int DebugPanels::Add(DebugPanel panel) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Replacing a title retires its old id: the first panel gets 1, its replacement 2, and Remove(1)
  // then does nothing.
  std::erase_if(r.panels, [&](const auto& entry) { return entry.second.title == panel.title; });
  r.panels.emplace_back(r.nextId, std::move(panel));
  return r.nextId++;
}

void DebugPanels::Remove(int id) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.panels, [id](const auto& entry) { return entry.first == id; });
}

std::vector<DebugPanel> DebugPanels::All() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<DebugPanel> result;
  for (const auto& [id, panel] : r.panels) result.push_back(panel);
  return result;
}

}  // namespace Velmora::Engine
