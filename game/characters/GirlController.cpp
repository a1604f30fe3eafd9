/*
 * Shows the saved girl skin and switches her face and effects. The face lookup is subscribed
 * before the first skin is shown and runs again after each load, so SetFace follows the current
 * model. Unset effects are ignored.
 */
#include "game/characters/GirlController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/characters/ParticleEnhancer.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::GirlController, "GirlController")

namespace Velmora::Game {

void GirlController::Start() {
  OnSkinLoadedAsObservable()
      .Subscribe([this] {
        auto* a = GetAnimator();
        faceCtrl = a == nullptr ? nullptr : a->GetGameObject().GetComponentInChildren<FaceController>(true);
      })
      .AddTo(*this);
  ShowSavedSkin(&SaveData::GirlSkin);
}

void GirlController::SetFace(FaceType face) {
  if (auto* controller = faceCtrl.Get()) controller->Set(face);
}

void GirlController::SetHeartEffect(bool active, bool isEnhancing) {
  auto* effect = heartEffect.Get();
  if (effect == nullptr) return;
  effect->SetActive(active);
  // The flag is set only once an enhancer is found, so without one a later call tries again.
  if (!isEnhancing || heartEnhanced) return;
  if (auto* enhancer = effect->GetComponent<ParticleEnhancer>()) {
    enhancer->EnhanceParticle(2.0F);
    heartEnhanced = true;
  }
}

void GirlController::SetAngryEffect(bool active) {
  if (auto* effect = angryEffect.Get()) effect->SetActive(active);
}

}  // namespace Velmora::Game
