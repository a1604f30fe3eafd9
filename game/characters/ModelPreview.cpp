/*
 * Shows one configured skin, state and optional face on start, all through the ModelController of
 * the same object; without one it logs a warning and stops.
 */
#include "game/characters/ModelPreview.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/characters/FaceController.h"
#include "game/characters/ModelController.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ModelPreview, "ModelPreview")

namespace Velmora::Game {

void ModelPreview::Start() {
  auto* model = GetGameObject().GetComponent<ModelController>();
  if (model == nullptr) {
    Engine::Log::Warning("ModelPreview on '{}' has no ModelController", GetTransform().Path());
    return;
  }
  model->SetSkin(skin);
  model->PlayAnimation(state, 0.0F);
  // The face is set last, on the model GetModel returns once the skin is in place.
  if (face && model->GetModel() != nullptr)
    if (auto* faceCtrl = model->GetModel()->GetComponentInChildren<FaceController>(true)) faceCtrl->Set(*face);
}

}  // namespace Velmora::Game
