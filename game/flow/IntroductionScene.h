// The introduction a new player sees once: an authored cut-scene of a few
// seconds on a small set, the real couple walking up to each other, after
// which the first level starts. The cut-scene moves them; this behaviour
// plays their clips at its marks. From the second time it plays (the first
// is remembered in the save) a tap anywhere skips it.
#pragma once

#include "engine/anim/CutscenePlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"

namespace Velmora {

class IntroductionScene final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::CutscenePlayer> director;
  Engine::Ref<Game::BoyController> boyCtrl;    // optional
  Engine::Ref<Game::GirlController> girlCtrl;  // optional
  Engine::Ref<Engine::Button> skipButton;      // optional: shown once the introduction has been seen
  // Cut-scene time at which the two meet and stop walking.
  float meetTime = 2.5F;
  // How far from facing the camera the boy turns as they meet (the girl the other way).
  float turnDegrees = 40.0F;

  void Start() override;

  static void Describe(Engine::Fields<IntroductionScene>& f) {
    f.Field("director", &IntroductionScene::director)
        .Field("boyCtrl", &IntroductionScene::boyCtrl)
        .Field("girlCtrl", &IntroductionScene::girlCtrl)
        .Field("skipButton", &IntroductionScene::skipButton)
        .Field("meetTime", &IntroductionScene::meetTime)
        .Field("turnDegrees", &IntroductionScene::turnDegrees);
  }

 private:
  Engine::Task PlayCouple();
  // Starts the first level, once (the end and a skip may come in one frame).
  void Finish();
  bool finished = false;
};

}  // namespace Velmora
