/*
 * Takes a can into the bin on a hit: the can is reparented to the hole first, so the local targets
 * of the tweens are measured from the hole, and one sequence then moves, tips and finally destroys
 * it.
 */
#include "game/minigames/can_bee/TrashHoleController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Can::TrashHoleController, "TrashHoleController")

namespace Velmora::Game::Can {

using namespace Engine;

void TrashHoleController::Hit(Transform& model) {
  Transform& hole = GetTransform();
  model.SetParent(&hole, true);
  // A can right at the centre keeps the way it is turned.
  model.SetUp(model.Position() - hole.Position());
  HapticManager::ImpactMedium();
  Ref<GameObject> can(&model.GetGameObject());
  // Join runs the tilt alongside the first move, so the whole sequence lasts two steps, 0.4
  // seconds.
  Tweens::NewSequence()
      .Append(Tweens::LocalMove(model, RimPosition, StepSeconds))
      .Join(Tweens::LocalRotate(model, TippedAngles, StepSeconds))
      .Append(Tweens::LocalMove(model, InsidePosition, StepSeconds))
      .OnComplete([can] {
        if (GameObject* gone = can.Get()) Destroy(gone);
      })
      .SetLink(model.GetGameObject());
}

}  // namespace Velmora::Game::Can
