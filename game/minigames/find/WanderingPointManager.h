// The points the passers-by of a Find stage walk to: the direct children of
// its object. A point is held by one passer-by at a time; a passer-by gives
// its point back before it takes the next, so it may draw the same one again.
//   { "type": "WanderingPointManager" }
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Velmora::Game::Find {

class WanderingPointManager final : public Engine::Behaviour {
 public:
  // The points taken now.
  std::vector<Engine::Ref<Engine::Transform>> usedList;

  // A free point, drawn uniformly from the seeded generator, now taken; null when every point is taken.
  Engine::Transform* Get();
  // Gives a point back; a point that was not taken changes nothing.
  void Release(Engine::Transform* point);
  bool IsUsed(const Engine::Transform& point) const;
  int PointCount() const { return GetTransform().ChildCount(); }

  static void Describe(Engine::Fields<WanderingPointManager>&) {}
};

}  // namespace Velmora::Game::Find
