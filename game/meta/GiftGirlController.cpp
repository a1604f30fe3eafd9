/*
 * Gives the present to each model the girl receives: a finished skin load puts her in her idle
 * animation and starts a routine that hangs the box on her left-hand bone one frame later.
 */
#include "game/meta/GiftGirlController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/common/TransformExtensions.h"

VELMORA_REGISTER_COMPONENT(Velmora::GiftGirlController, "GiftGirlController")

namespace Velmora {

using namespace Velmora::Engine;

void GiftGirlController::Start() {
  OnSkinLoadedAsObservable()
      .Subscribe([this] {
        PlayAnimation("Idle", 0.0F);
        StartTask(HoldGiftBox(), this);
      })
      .AddTo(*this);
  // The base start comes last, so that a load reported while it runs already finds the
  // subscription above.
  GirlController::Start();
}

Task GiftGirlController::HoldGiftBox() {
  co_await NextFrame();
  Animator* animator = GetAnimator();
  GameObject* model = GetModel();
  // There is no retry here; the next skin load starts the routine anew.
  if (animator == nullptr || model == nullptr) co_return;
  animator->SetApplyRootMotion(false);
  Transform* box = giftBox.Get();
  if (box == nullptr) co_return;
  Transform* hand = TransformExtensions::FindRecursively(model->GetTransform(), "Hand_L").First();
  if (hand == nullptr) {
    Log::Warning("{}: the model has no Hand_L bone; the present stays where it is", GetTransform().Path());
    co_return;
  }
  // The present keeps its authored offset, now from her hand.
  box->SetParent(hand, false);
}

}  // namespace Velmora
