// game/common/: small helpers with no better home: scene-object and transform extensions, tag and
// layer names, scene names, the start-up order, list helpers and a content size limiter.
//
// Finding scene objects by what they implement, and setting the layer of a
// whole hierarchy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora {

struct SceneObjectExtensions {
  // The first active component of the current world implementing I (a
  // disabled behaviour does not count), or null.
  template <class I>
  static I* FindObjectOfInterface() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world == nullptr ? nullptr : world->FindObjectOfType<I>();
  }
  // The object's layer and that of all its descendants.
  static void SetLayer(Engine::GameObject& object, int layer);
};

}  // namespace Velmora
