// The girl: like the boy with the saved girl skin, plus her face (found on
// each new model) and her heart and angry effects.
//   { "type": "GirlController", "animCtrl": "CoupleController", "skinParent": "Skin",
//     "heartEffect": "Hearts", "angryEffect": "Anger" }
#pragma once

#include "engine/core/GameObject.h"
#include "game/characters/FaceController.h"
#include "game/characters/FaceType.h"
#include "game/characters/ModelController.h"

namespace Velmora::Game {

class GirlController : public ModelController {
 public:
  Engine::Ref<Engine::GameObject> heartEffect;  // optional
  Engine::Ref<Engine::GameObject> angryEffect;  // optional

  void Start() override;

  void SetFace(FaceType face);
  // Shows or hides the hearts; enhancing doubles their rate (once: asking
  // again while enhanced does not double it again).
  void SetHeartEffect(bool active, bool isEnhancing);
  void SetAngryEffect(bool active);
  // The face of the current model, once it has been found (a frame after the load).
  FaceController* GetFaceController() const { return faceCtrl.Get(); }

  static void Describe(Engine::Fields<GirlController>& f) {
    f.Inherit<ModelController>()
        .Field("heartEffect", &GirlController::heartEffect)
        .Field("angryEffect", &GirlController::angryEffect);
  }

 private:
  Engine::Ref<FaceController> faceCtrl;
  bool heartEnhanced = false;
};

}  // namespace Velmora::Game
