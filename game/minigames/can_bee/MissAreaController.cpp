/*
 * Takes the fork off the projectile and lets it fly on alone until it is destroyed. It is
 * unparented with its world pose kept, so whatever becomes of the projectile no longer moves or
 * hides it.
 */
#include "game/minigames/can_bee/MissAreaController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Bee::MissAreaController, "MissAreaController")

namespace Velmora::Game::Bee {

using namespace Engine;

void MissAreaController::Hit(Transform& model) {
  model.SetParent(nullptr, true);
  Ref<GameObject> fork(&model.GetGameObject());
  Tweens::Move(model, model.Position() + model.Forward() * FlyOnDistance, FlyOnSeconds)
      .SetEase(Ease::Linear)
      .SetLink(model.GetGameObject())
      .OnComplete([fork] {
        if (GameObject* gone = fork.Get()) Destroy(gone);
      });
}

}  // namespace Velmora::Game::Bee
