// The introduction a new player sees once: an authored cut-scene of a few
// seconds, after which the first level starts.
#pragma once

#include "engine/anim/CutscenePlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class IntroductionScene final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::CutscenePlayer> director;

  void Start() override;

  static void Describe(Engine::Fields<IntroductionScene>& f) { f.Field("director", &IntroductionScene::director); }
};

}  // namespace Velmora
