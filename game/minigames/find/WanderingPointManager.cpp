/*
 * Lends the children of its object out as walking targets. Get draws among those missing from
 * usedList and adds the chosen one, and Release removes it again.
 */
#include "game/minigames/find/WanderingPointManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "game/common/LinqExtensions.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Find::WanderingPointManager, "WanderingPointManager")

namespace Velmora::Game::Find {

using namespace Velmora::Engine;

bool WanderingPointManager::IsUsed(const Transform& point) const {
  return std::ranges::any_of(usedList, [&point](const Ref<Transform>& used) { return used.Get() == &point; });
}

Transform* WanderingPointManager::Get() {
  std::vector<Transform*> free;
  for (Transform* child : GetTransform().Children())
    if (!IsUsed(*child)) free.push_back(child);
  const auto chosen = LinqExtensions::RandomAt(free);
  // With five children and three taken the draw is between two; with none free the list stays
  // unchanged.
  if (!chosen) return nullptr;
  usedList.emplace_back(*chosen);
  return *chosen;
}

void WanderingPointManager::Release(Transform* point) {
  if (point == nullptr) return;
  // References that have become empty are removed along with the point.
  std::erase_if(usedList, [point](const Ref<Transform>& used) { return used.Get() == point || !used; });
}

}  // namespace Velmora::Game::Find
