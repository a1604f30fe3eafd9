// The drama a relation row plays when the couple's relation rises: confetti,
// the boy and the girl turn to the front and play the state named after the
// new relation (dots removed), and she smiles.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"

namespace Velmora::Relation {

class RelationDramaController : public Engine::Behaviour {
 public:
  Engine::Ref<Game::BoyController> boyCtrl;
  Engine::Ref<Game::GirlController> girlCtrl;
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
  // Turns a character to a rotation over `seconds`, the shortest way.
  static void TurnTo(Game::ModelController* character, const Engine::Vector3& eulerDegrees, float seconds);
  void SpawnConfetti();
};

}  // namespace Velmora::Relation
