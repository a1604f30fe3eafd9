// A cut-scene marker that makes a character play an animation state:
//   { "time": 0.5, "name": "ModelAnimationMarker", "data": { "animationState": "Walk", "fadeDuration": 0.2 } }
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Velmora::Game::Shopping {

struct ModelAnimationMarker {
  // The notification id the cut-scene player sends it under.
  static constexpr const char* Id = "ModelAnimationMarker";

  std::string animationState;
  float fadeDuration = 0.0F;

  static void Describe(Engine::Fields<ModelAnimationMarker>& f) {
    f.Field("animationState", &ModelAnimationMarker::animationState)
        .Field("fadeDuration", &ModelAnimationMarker::fadeDuration);
  }
};

}  // namespace Velmora::Game::Shopping
