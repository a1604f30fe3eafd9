/*
 * Shows one expression by toggling the models by index.
 */
#include "game/characters/FaceController.h"

#include "engine/assets/ComponentRegistry.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::FaceController, "FaceController")

namespace Velmora::Game {

void FaceController::Set(int face) {
  // An unset entry is skipped but keeps its index.
  for (size_t i = 0; i < models.size(); ++i)
    if (auto* model = models[i].Get()) model->SetActive(static_cast<int>(i) == face);
}

}  // namespace Velmora::Game
