// A figure's line of sight: a ray to the left, then one to the right, from
// the probe's position at most 30 units, against the probe's layers. Only
// the first collider on each side counts, so a wall or a pin between the
// probe and the girl hides her.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace Velmora::Engine {
struct RaycastHit;
}

namespace Velmora::Game::Pin {

class IPinObject;

class Searcher final : public Engine::Behaviour {
 public:
  static constexpr float Range = 30.0F;

  Engine::LayerMask m_LayerMast;

  // True when the first thing seen on the left, or else on the right, carries `tag`; `position` is where the ray hit
  // it.
  bool Search(Engine::Vector3& position, std::string_view tag) const;
  // The same, giving the pin object of what was seen (null when it has none, which still counts as found).
  bool Search(IPinObject*& target, std::string_view tag) const;

  static void Describe(Engine::Fields<Searcher>& f) { f.Field("m_LayerMast", &Searcher::m_LayerMast); }

 private:
  const Engine::Collider* FirstWithTag(std::string_view tag, Engine::Vector3& point) const;
};

}  // namespace Velmora::Game::Pin
