/*
 * Filters a cut-scene track's markers by name and turns a matching one into a PlayAnimation call
 * on the character.
 */
#include "game/minigames/shopping/ModelAnimationMarkerReceiver.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/minigames/shopping/ModelAnimationMarker.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Shopping::ModelAnimationMarkerReceiver, "ModelAnimationMarkerReceiver")

namespace Velmora::Game::Shopping {

void ModelAnimationMarkerReceiver::OnMarker(std::string_view name, const Engine::Json& data) {
  if (name != ModelAnimationMarker::Id) return;
  ModelController* model = modelCtrl.Get();
  if (model == nullptr) return;
  // The name was compared first, so another marker's data is not read as this type; unreadable
  // data plays nothing.
  const auto marker = Engine::ReadMarkerData<ModelAnimationMarker>(name, data);
  if (!marker) return;
  model->PlayAnimation(marker->animationState, marker->fadeDuration);
}

}  // namespace Velmora::Game::Shopping
