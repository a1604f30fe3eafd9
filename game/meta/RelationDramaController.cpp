#include "game/meta/RelationDramaController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

VELMORA_REGISTER_COMPONENT(Velmora::Relation::RelationDramaController, "RelationDramaController")

namespace Velmora::Relation {

using namespace Velmora::Engine;

std::string RelationDramaController::StateName(const std::string& relationName) {
  std::string state = relationName;
  state.erase(std::remove(state.begin(), state.end(), '.'), state.end());
  return state;
}

void RelationDramaController::PlayAnimation(const Ref<Transform>& character, const std::string& state, float fade) {
  Transform* target = character.Get();
  if (target == nullptr) return;
  Animator* animator = target->GetGameObject().GetComponentInChildren<Animator>(false);
  if (animator == nullptr) return;
  animator->SetEnabled(true);
  if (fade > 0.0F)
    animator->CrossFade(state, fade);
  else
    animator->Play(state);
}

void RelationDramaController::SpawnConfetti() {
  if (confettiPrefab) Instantiate(confettiPrefab, &GetTransform());
}

Task RelationDramaController::Play(std::string relationName) {
  SpawnConfetti();
  for (const Ref<Transform>* character : {&boyCtrl, &girlCtrl}) {
    if (Transform* target = character->Get())
      Tweens::Rotate(*target, {0.0F, 0.0F, 0.0F}, 0.5F).SetLink(target->GetGameObject());
  }
  co_await Delay(0.3F);
  const std::string state = StateName(relationName);
  PlayAnimation(boyCtrl, state, 0.5F);
  PlayAnimation(girlCtrl, state, 0.5F);
}

}  // namespace Velmora::Relation
