/*
 * Moves the bee with linear tweens linked to its own object: one approach, then one fly-off.
 * PlayMove keeps its tween in moveTween so that Hit can stop it, and Hit parents the fork to the
 * bee so that both leave together. Both methods switch the animator off before they move the bee,
 * and nothing here switches it on again.
 */
#include "game/minigames/can_bee/BeeController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/services/HapticManager.h"
#include "game/services/RatingDialogController.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Bee::BeeController, "BeeController")

namespace Velmora::Game::Bee {

using namespace Engine;

void BeeController::Start() {
  GetGameObject().SetActive(false);
  // Tied to the bee's destruction, not its active flag: it must run while the bee is hidden.
  Ref<BeeController> self(this);
  ObserveEveryValueChanged(*this, [] { return RatingDialogController::IsActive(); })
      .Subscribe([self](bool showing) {
        if (BeeController* bee = self.Get(); bee != nullptr && !showing) bee->GetGameObject().SetActive(true);
      })
      .AddTo(*this);
}

void BeeController::SetAnimatorEnabled(bool enabled) {
  if (Animator* a = animator.Get()) a->SetEnabled(enabled);
}

void BeeController::PlayMove() {
  const Transform* target = moveTarget.Get();
  if (target == nullptr) return;
  SetAnimatorEnabled(false);
  Transform& bee = GetTransform();
  // A target where the bee already is keeps the way it is turned.
  bee.SetForward(bee.Position() - target->Position());
  // The time is fixed, so the speed follows from the distance: 14 units in 7 s is 2 units per
  // second.
  moveTween = Tweens::Move(bee, target->Position(), MoveSeconds).SetEase(Ease::Linear).SetLink(GetGameObject());
}

void BeeController::Hit(Transform& model) {
  m_hit = true;
  SetAnimatorEnabled(false);
  // The approach ends first, or two tweens would write the position at once.
  if (moveTween) moveTween->Kill(false);
  moveTween.reset();
  HapticManager::ImpactMedium();
  Transform& bee = GetTransform();
  const Vector3 along = model.Forward();
  bee.SetForward(along);
  Ref<GameObject> self(&GetGameObject());
  Tweens::Move(bee, bee.Position() + along * FlyOffDistance, FlyOffSeconds)
      .SetEase(Ease::Linear)
      .SetLink(GetGameObject())
      .OnComplete([self] {
        if (GameObject* gone = self.Get()) Destroy(gone);
      });
  // Parented after the bee has turned, with its world pose kept, so the turn does not swing the
  // fork.
  model.SetParent(&bee, true);
}

}  // namespace Velmora::Game::Bee
