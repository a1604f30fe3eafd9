// The rewarded videos a world is waiting for: which positions are playing,
// each with the number of its request. The world owns it, so it goes with
// the world; a request that outlives it (an SDK that still holds the callback
// when the game closes) finds it gone through a weak reference and does nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace Velmora {

class AdPlayback final : public Engine::EngineSystem {
 public:
  using Playing = std::map<std::string, int>;

  explicit AdPlayback(Engine::World& /*world*/) {}

  // The state of the current world's videos, or null without a world.
  static AdPlayback* OfCurrentWorld();

  bool IsPlaying(const std::string& placement) const { return m_playing->contains(placement); }
  // Marks `placement` as playing; the number of this request.
  int Begin(const std::string& placement);
  // What a request keeps of this: it expires with the world.
  std::weak_ptr<Playing> Handle() const { return m_playing; }
  // Frees `placement` if request `number` still holds it (and its owner still lives).
  static void End(const std::weak_ptr<Playing>& handle, const std::string& placement, int number);

 private:
  std::shared_ptr<Playing> m_playing = std::make_shared<Playing>();
  int m_requests = 0;
};

}  // namespace Velmora
