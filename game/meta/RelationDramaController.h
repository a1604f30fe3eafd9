// The drama a relation row plays when the couple's relation rises: confetti,
// the boy and the girl turn to the front and play the state named after the
// new relation (dots removed). The characters are posed objects with an
// animator below them until the skinnable character models take their place.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Velmora::Relation {

class RelationDramaController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> boyCtrl;
  Engine::Ref<Engine::Transform> girlCtrl;
  Engine::PrefabRef confettiPrefab;

  // Completes when the drama's last step has been issued.
  virtual Engine::Task Play(std::string relationName);

  // The animation state of a relation name: the same text without dots.
  static std::string StateName(const std::string& relationName);

  static void Describe(Engine::Fields<RelationDramaController>& f) {
    f.Field("boyCtrl", &RelationDramaController::boyCtrl)
        .Field("girlCtrl", &RelationDramaController::girlCtrl)
        .Field("confettiPrefab", &RelationDramaController::confettiPrefab);
  }

 protected:
  static void PlayAnimation(const Engine::Ref<Engine::Transform>& character, const std::string& state, float fade);
  void SpawnConfetti();
};

}  // namespace Velmora::Relation
