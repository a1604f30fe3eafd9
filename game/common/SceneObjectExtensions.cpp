/*
 * Gives an object and, by recursion, all its descendants one layer, replacing whatever layers they
 * had.
 */
#include "game/common/SceneObjectExtensions.h"

#include "engine/core/Transform.h"

namespace Velmora {

void SceneObjectExtensions::SetLayer(Engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (Engine::Transform* child : object.GetTransform().Children()) SetLayer(child->GetGameObject(), layer);
}

}  // namespace Velmora
