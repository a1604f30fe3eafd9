// Content check of the relation dramas for `velmora validate`: every relation
// row's template carries a drama with its boy and girl, and an engagement
// drama has a ring box whose animator can play "Open".
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/meta/RelationDramaController.h"
#include "game/meta/RelationDramaController_Engaged.h"
#include "game/tables/RelationMaster.h"

namespace Velmora {

namespace {

using Engine::LoadReport;

void CheckDrama(const RelationData& row, LoadReport& report) {
  auto prefab = row.prefab.Get();
  if (!prefab) return;  // reported by the table check
  Engine::World sandbox;
  Engine::GameObject* root = Game::BuildPrefabSandbox(sandbox, *prefab);
  if (root == nullptr) return;  // the prefab's own check reports it
  const std::string file = prefab->File();
  auto problem = [&](const std::string& component, const std::string& field, const std::string& message) {
    report.Add({file, "", component, field, "relation row '" + row.name + "': " + message});
  };

  auto* drama = root->GetComponent<Relation::RelationDramaController>();
  if (drama == nullptr) {
    problem("", "", "the template has no RelationDramaController on its root");
    return;
  }
  if (drama->boyCtrl.Get() == nullptr) problem("RelationDramaController", "boyCtrl", "no boy to play the drama");
  if (drama->girlCtrl.Get() == nullptr) problem("RelationDramaController", "girlCtrl", "no girl to play the drama");
  if (auto* engaged = dynamic_cast<Relation::RelationDramaController_Engaged*>(drama)) {
    Engine::Animator* box = engaged->ringBoxAnimator.Get();
    if (box == nullptr)
      problem("RelationDramaController_Engaged", "ringBoxAnimator", "the engagement needs its ring box");
    else if (box->Controller() == nullptr || box->Controller()->FindState("Open") < 0)
      problem("RelationDramaController_Engaged", "ringBoxAnimator", "the ring box's animator has no state 'Open'");
  }
}

void CheckRelationDramas(LoadReport& report) {
  LoadReport loading;
  auto table = Engine::AssetDatabase::Load<RelationMaster>(RelationMaster::AssetName, loading);
  if (!table) return;  // reported by the table check
  for (const RelationData& row : table->relations) CheckDrama(row, report);
}

}  // namespace

}  // namespace Velmora

VELMORA_REGISTER_VALIDATION("meta.relation_dramas", Velmora::CheckRelationDramas)
