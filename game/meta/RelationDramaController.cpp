/*
 * Plays the plain relation drama: confetti at once, half-second turns to the front, and after 0.3
 * seconds, before the turns end, the same animation state for both characters. A derived drama can
 * replace Play and still use the turning, naming and confetti steps.
 */
#include "game/meta/RelationDramaController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/characters/FaceType.h"

VELMORA_REGISTER_COMPONENT(Velmora::Relation::RelationDramaController, "RelationDramaController")

namespace Velmora::Relation {

using namespace Velmora::Engine;

std::string RelationDramaController::StateName(const std::string& relationName) {
  std::string state = relationName;
  // std::remove only moves the kept characters forward, so erase must cut the leftover tail:
  // "A.B." becomes "AB".
  state.erase(std::remove(state.begin(), state.end(), '.'), state.end());
  return state;
}

void RelationDramaController::TurnTo(Game::ModelController* character, const Vector3& eulerDegrees, float seconds) {
  if (character == nullptr) return;
  Transform& body = character->GetTransform();
  Tweens::Rotate(body, eulerDegrees, seconds).SetLink(body.GetGameObject());
}

void RelationDramaController::SpawnConfetti() {
  if (confettiPrefab) Instantiate(confettiPrefab, &GetTransform());
}

// The name is taken by value because the coroutine still reads it after the delay, when a caller's
// string could be gone.
Task RelationDramaController::Play(std::string relationName) {
  Ref<RelationDramaController> self(this);
  SpawnConfetti();
  TurnTo(boyCtrl.Get(), {0.0F, 0.0F, 0.0F}, 0.5F);
  TurnTo(girlCtrl.Get(), {0.0F, 0.0F, 0.0F}, 0.5F);
  co_await Delay(0.3F);
  if (self.Get() == nullptr) co_return;  // the scene went meanwhile
  const std::string state = StateName(relationName);
  if (auto* boy = boyCtrl.Get()) boy->PlayAnimation(state, 0.5F);
  if (auto* girl = girlCtrl.Get()) {
    girl->PlayAnimation(state, 0.5F);
    girl->SetFace(Game::FaceType::Smile);
  }
}

}  // namespace Velmora::Relation
