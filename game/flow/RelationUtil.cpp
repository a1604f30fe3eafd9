/*
 * Moves the relation gauge and level held in the save, and answers from them whether a relation or
 * fake-reward scene is due. A filled gauge is stored as 0 along with the raised level, which is
 * why IsRelationGaugeFull looks for an empty one. Initialize is registered as a start-up hook by a
 * static initialiser.
 */
#include "game/flow/RelationUtil.h"

#include <algorithm>

#include "engine/core/StartupHooks.h"
#include "game/common/StartupOrder.h"
#include "game/save/SaveData.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/RelationMaster.h"

namespace Velmora {

namespace {
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::RelationUtil, "RelationUtil.Initialize",
                                    [] { RelationUtil::Initialize(); }),
     true);
}  // namespace

void RelationUtil::IncreaseRelationGauge() {
  // The first date's size sizes every step, whatever date the level is in.
  const int steps = LevelMasterPack::Get()->GetLevelNumInDate(1);
  // With 4 levels in the first date the gauge reads 0.25, 0.5, 0.75, and the fourth clear empties
  // it and raises the level.
  float gauge = std::min(SaveData::RelationGauge() + 1.0F / static_cast<float>(steps), 1.0F);
  if (gauge >= 1.0F - FullTolerance) {
    gauge = 0.0F;
    // One past the table means the relation scenes are over; the count stops there.
    const int max = RelationMaster::Instance()->Max();
    const int next = SaveData::Relation() + 1;
    // With a Max of 5 the level stops at 6, which IsRelationSceneEnable rejects.
    SaveData::SetRelation(max > 0 ? std::min(next, max + 1) : next);
  }
  SaveData::SetRelationGauge(gauge);
  SaveData::Apply();
}

bool RelationUtil::IsRelationGaugeFull() { return SaveData::RelationGauge() <= 0.0F; }

bool RelationUtil::IsRelationSceneEnable() {
  if (SaveData::Relation() > RelationMaster::Instance()->Max()) return false;
  return IsRelationGaugeFull();
}

void RelationUtil::Initialize() {
  if (SaveData::Relation() != 0) return;
  const auto master = LevelMasterPack::Get();
  const LevelPosition at = master->Locate(SaveData::Level());
  SaveData::SetRelation(at.dateIndex + 1);
  // Here the current date's own size counts: index 2 in a date of 5 levels gives 0.4.
  SaveData::SetRelationGauge(static_cast<float>(at.indexInDate) / static_cast<float>(at.dateSize));
}

bool FakeRewardUtil::IsFakeRewardSceneEnable() {
  const auto level = LevelMasterPack::Get()->Get(SaveData::Level());
  if (!level) return false;
  return FakeRewardMasterPack::Get()->Get(level->scene, SaveData::Relation()) != nullptr;
}

}  // namespace Velmora
