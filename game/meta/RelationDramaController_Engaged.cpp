/*
 * Stages the proposal in two separate routines. Start launches one that waits for the boy's model
 * and hangs the ring box on his hand, while Play runs the timed scene and does not wait for the
 * first. They share only the references to the boy and the box, so a missing hand bone still
 * leaves the drama playable.
 */
#include "game/meta/RelationDramaController_Engaged.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/characters/FaceType.h"
#include "game/common/TransformExtensions.h"

VELMORA_REGISTER_COMPONENT(Velmora::Relation::RelationDramaController_Engaged, "RelationDramaController_Engaged")

namespace Velmora::Relation {

using namespace Velmora::Engine;

void RelationDramaController_Engaged::Start() { StartTask(HoldRingBox(), this); }

Task RelationDramaController_Engaged::HoldRingBox() {
  Game::BoyController* boy = boyCtrl.Get();
  if (boy == nullptr) co_return;
  // His model may already be there when this starts before him or after him.
  if (boy->GetModel() == nullptr) {
    // The load event is awaited only while there is no model; with one already present, the event
    // might not come again and the routine would hang here.
    auto loaded = boy->OnSkinLoadedAsObservable();
    co_await First(loaded);
  }
  // The reference is read again after each wait, because the boy may have been destroyed in the
  // meantime.
  boy = boyCtrl.Get();
  if (boy == nullptr) co_return;
  boy->PlayAnimation("Idle", 0.0F);
  co_await NextFrame();

  boy = boyCtrl.Get();
  Animator* box = ringBoxAnimator.Get();
  if (boy == nullptr || box == nullptr || boy->GetModel() == nullptr) co_return;
  Transform* hand = TransformExtensions::FindRecursively(boy->GetModel()->GetTransform(), "RightHand").First();
  if (hand == nullptr) {
    Log::Warning("{}: the boy's model has no RightHand bone; the ring box stays where it is", GetTransform().Path());
    co_return;
  }
  // The box keeps its authored offset, now from his hand.
  box->GetTransform().SetParent(hand, false);
}

// Counted from the call, the walk runs from 0.3 s to 2.3 s. Her answer and the opening box come at
// 1.5 s, before he arrives, her raised arm at 3.5 s and the confetti at 4.5 s.
Task RelationDramaController_Engaged::Play(std::string relationName) {
  Ref<RelationDramaController_Engaged> self(this);
  TurnTo(boyCtrl.Get(), {0.0F, -45.0F, 0.0F}, 0.5F);
  TurnTo(girlCtrl.Get(), {0.0F, 45.0F, 0.0F}, 0.5F);
  co_await Delay(0.3F);
  if (self.Get() == nullptr) co_return;

  const std::string state = StateName(relationName);
  if (auto* boy = boyCtrl.Get()) {
    Transform& body = boy->GetTransform();
    Tweens::Move(body, ProposalSpot, 2.0F).SetEase(Ease::Linear).SetLink(body.GetGameObject());
    boy->PlayAnimation(state, 0.5F);
  }
  co_await Delay(1.2F);
  if (self.Get() == nullptr) co_return;

  if (auto* girl = girlCtrl.Get()) {
    girl->PlayAnimation(state, 0.5F);
    girl->SetFace(Game::FaceType::Smile);
  }
  if (Animator* box = ringBoxAnimator.Get()) box->Play("Open");
  co_await Delay(2.0F);
  if (self.Get() == nullptr) co_return;

  if (auto* girl = girlCtrl.Get()) {
    girl->PlayAnimation("LeftArmUp", 0.5F);
    girl->SetHeartEffect(true, false);
  }
  co_await Delay(1.0F);
  if (self.Get() == nullptr) co_return;
  SpawnConfetti();
}

}  // namespace Velmora::Relation
