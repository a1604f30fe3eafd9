// For the content checks of the throwing games: from where a projectile is
// released, over the whole half-space ahead of it, every ray must meet a
// collider, so that no steering can send it off for ever (a projectile has
// no time limit).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Velmora::Game {

struct OpenRays {
  int count = 0;                            // rays that meet nothing
  Engine::Vector3 first{0.0F, 0.0F, 0.0F};  // the direction of the first of them
  // "none", or a sentence naming how many and one of them ("... the can could fly for ever").
  std::string Describe(const std::string& projectile) const;
};

// Casts from `release` over the half-space around its forward (rings of 7.5
// degrees up to square across) against the enabled colliders of `world` that
// are active in the hierarchy and not under `release` itself (the projectile).
// The world's objects are not woken: their shapes are copied into a probe world.
OpenRays FindOpenRays(const Engine::World& world, const Engine::Transform& release, float length = 500.0F);

}  // namespace Velmora::Game
