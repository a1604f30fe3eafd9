/*
 * Hands out a rising number per request and lets a finished request free its position only while
 * that number is still the one stored.
 */
#include "game/services/AdPlayback.h"

#include "engine/core/World.h"

namespace Velmora {

AdPlayback* AdPlayback::OfCurrentWorld() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world == nullptr ? nullptr : &world->GetSystem<AdPlayback>();
}

int AdPlayback::Begin(const std::string& placement) {
  const int number = ++m_requests;
  (*m_playing)[placement] = number;
  return number;
}

void AdPlayback::End(const std::weak_ptr<Playing>& handle, const std::string& placement, int number) {
  const std::shared_ptr<Playing> playing = handle.lock();
  if (!playing) return;
  auto it = playing->find(placement);
  // Request 1 ending after request 2 began on the same position finds 2 here and leaves it alone.
  if (it != playing->end() && it->second == number) playing->erase(it);
}

}  // namespace Velmora
