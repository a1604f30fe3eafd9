// What a thrown projectile can reach and react to (a bin, a bee, a miss
// area): the first thing a projectile touches, when it carries one of these,
// is told so instead of the projectile dropping there.
#pragma once

#include "engine/core/Transform.h"

namespace Velmora::Game {

class IBulletTarget {
 public:
  virtual ~IBulletTarget() = default;
  // `model` is the projectile's visible model; the projectile goes right after.
  virtual void Hit(Engine::Transform& model) = 0;
};

}  // namespace Velmora::Game
