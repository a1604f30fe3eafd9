// Content checks of the flow tables for `velmora validate`: every level row
// names an existing level scene and a stage its scene has, relation and fake-reward
// rows are complete, no fake-reward row is hidden behind an earlier one, and
// every gain of the gift gauge fills it.
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/SceneRegistry.h"
#include "game/common/SceneNames.h"
#include "game/tables/AppConst.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/GiftMaster.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RelationMaster.h"

namespace Velmora {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// When the database finds no file for the asset, the asset's own name stands in, so a problem
// still says where it belongs.
std::string FileOf(const char* assetName) {
  auto path = AssetDatabase::Find(AssetKind::Data, assetName);
  return path ? path->string() : std::string(assetName);
}

void Problem(LoadReport& report, const char* assetName, const std::string& field, const std::string& message) {
  report.Add({FileOf(assetName), "", assetName, field, message});
}

// The table, or null after its loading problems went to the report.
template <class T>
std::shared_ptr<const T> LoadForCheck(const char* assetName, LoadReport& report) {
  // The load writes to its own report, which is passed on only when no table came back. A caller
  // that gets null can therefore just return: the reason is already recorded.
  LoadReport loading;
  auto table = AssetDatabase::Load<T>(assetName, loading);
  if (!table) report.Append(loading);
  return table;
}

// Walks variants, dates and levels, adding each problem with the path of its field, such as
// masters[0].dates[2].levels[1].stage, with indexes counted from 0. It carries on after a problem,
// so one run lists the faults of the whole pack.
void CheckLevels(LoadReport& report) {
  auto pack = LoadForCheck<LevelMasterPack>(LevelMasterPack::AssetName, report);
  if (!pack) return;
  const char* name = LevelMasterPack::AssetName;
  // No return is needed here, as the loop below does nothing for an empty pack.
  if (pack->masters.empty()) Problem(report, name, "masters", "the pack needs at least one level sequence");
  for (size_t m = 0; m < pack->masters.size(); ++m) {
    const auto& dates = pack->masters[m].dates;
    if (dates.empty())
      Problem(report, name, "masters[" + std::to_string(m) + "].dates", "a level sequence needs at least one date");
    for (size_t d = 0; d < dates.size(); ++d) {
      const std::string datePath = "masters[" + std::to_string(m) + "].dates[" + std::to_string(d) + "]";
      if (dates[d].levels.empty()) Problem(report, name, datePath + ".levels", "a date needs at least one level");
      for (size_t l = 0; l < dates[d].levels.size(); ++l) {
        const LevelData& level = dates[d].levels[l];
        const std::string levelPath = datePath + ".levels[" + std::to_string(l) + "]";
        // The tests form a chain, so a row gets at most one scene problem. The empty name comes
        // first, so that it is not reported as an unknown scene.
        if (level.scene.empty())
          Problem(report, name, levelPath + ".scene", "a level needs a scene");
        else if (SceneNames::IsMetaScene(level.scene))
          Problem(report, name, levelPath + ".scene", "'" + level.scene + "' is not a level scene");
        else if (!Engine::SceneRegistry::Exists(level.scene))
          Problem(report, name, levelPath + ".scene", "no scene named '" + level.scene + "'");
        // The stage is checked apart from the scene, so one row can have a problem in both fields.
        if (level.stage < 1) {
          Problem(report, name, levelPath + ".stage", "stages are numbered from 1");
        } else if (auto count = LevelStages::Count(level.scene); count && level.stage > *count) {
          // Reached only when the scene's count is known and exceeded: with 10 stages, stage 10
          // passes and 11 is reported. Without a count the stage has no upper limit here.
          Problem(
              report, name, levelPath + ".stage",
              "'" + level.scene + "' has " + std::to_string(*count) + " stages, not " + std::to_string(level.stage));
        }
      }
    }
  }
}

// Checks names and templates row by row; a row can be reported for both.
void CheckRelations(LoadReport& report) {
  auto table = LoadForCheck<RelationMaster>(RelationMaster::AssetName, report);
  if (!table) return;
  const char* name = RelationMaster::AssetName;
  if (table->relations.empty()) Problem(report, name, "relations", "the table needs at least one relation row");
  // Names met so far. The insert fails for a name already held, so the later of two equal rows is
  // the one reported.
  std::set<std::string> seen;
  for (size_t i = 0; i < table->relations.size(); ++i) {
    const auto& row = table->relations[i];
    const std::string path = "relations[" + std::to_string(i) + "]";
    // A nameless row stops at this branch and stays out of the set, so two of them are each
    // reported as nameless and not as duplicates.
    if (row.name.empty())
      Problem(report, name, path + ".name", "a relation row needs the name of its drama");
    else if (!seen.insert(row.name).second)
      Problem(report, name, path + ".name", "a second relation row named '" + row.name + "'");
    if (!row.prefab) Problem(report, name, path + ".prefab", "a relation row needs a drama template");
  }
}

// Each field of a row is tested on its own, so a row lacking its item and its text key gives two
// problems.
void CheckFakeRewards(LoadReport& report) {
  auto pack = LoadForCheck<FakeRewardMasterPack>(FakeRewardMasterPack::AssetName, report);
  if (!pack) return;
  const char* name = FakeRewardMasterPack::AssetName;
  if (pack->masters.empty()) Problem(report, name, "masters", "the pack needs at least one variant");
  for (size_t m = 0; m < pack->masters.size(); ++m) {
    // The set is new for each variant, so the same scene may appear again in another one. Its key
    // joins the scene with oddRound: within a variant a scene can have one odd and one even row,
    // and a third row for it is reported.
    std::set<std::pair<std::string, bool>> seen;
    const auto& rows = pack->masters[m].data;
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      const std::string path = "masters[" + std::to_string(m) + "].data[" + std::to_string(i) + "]";
      if (row.scene.empty())
        Problem(report, name, path + ".scene", "a fake-reward row needs a level scene");
      else if (SceneNames::IsMetaScene(row.scene))
        Problem(report, name, path + ".scene", "'" + row.scene + "' is not a level scene");
      if (!row.prefab) Problem(report, name, path + ".prefab", "a fake-reward row needs the item to show");
      if (row.localizeKey.empty()) Problem(report, name, path + ".localizeKey", "a fake-reward row needs a text key");
      if (!seen.insert({row.scene, row.oddRound}).second)
        Problem(report, name, path,
                "never chosen: an earlier row has the same scene '" + row.scene + "' and " +
                    (row.oddRound ? "odd" : "even") + " relation levels");
    }
  }
}

// Checks every gain first for its range and then for whether it can fill the gauge.
void CheckGifts(LoadReport& report) {
  auto table = LoadForCheck<GiftMaster>(GiftMaster::AssetName, report);
  if (!table) return;
  const char* name = GiftMaster::AssetName;
  if (table->giftGaugeAdditions.empty())
    Problem(report, name, "giftGaugeAdditions", "the table needs the gauge's gain for a first gift at least");
  for (size_t i = 0; i < table->giftGaugeAdditions.size(); ++i) {
    const float gain = table->giftGaugeAdditions[i];
    const std::string path = "giftGaugeAdditions[" + std::to_string(i) + "]";
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // reported too. Exactly 1 passes and 0 does not. LevelsToFill below then sees only gains
    // within the range, and its answer 0 is taken to mean that the gauge never fills.
    if (!(gain > 0.0F && gain <= 1.0F))
      Problem(report, name, path, "a gain is more than 0 and at most 1 (a full gauge), not " + std::to_string(gain));
    else if (GiftMaster::LevelsToFill(gain) == 0)
      Problem(report, name, path, "the gain " + std::to_string(gain) + " is too small to ever fill the gauge");
  }
}

// A failed load is already in the report, so the identifier is tested only on a table that loaded.
void CheckAppConst(LoadReport& report) {
  auto table = LoadForCheck<AppConst>(AppConst::AssetName, report);
  if (table && table->appleID.empty()) Problem(report, AppConst::AssetName, "appleID", "the store identifier is empty");
}

}  // namespace

}  // namespace Velmora

// The checks sit in an unnamed namespace, so they have to be registered in this same file; the
// qualified name Velmora:: still reaches them here.
VELMORA_REGISTER_VALIDATION("flow.levels", Velmora::CheckLevels)
VELMORA_REGISTER_VALIDATION("flow.relations", Velmora::CheckRelations)
VELMORA_REGISTER_VALIDATION("flow.fake_rewards", Velmora::CheckFakeRewards)
VELMORA_REGISTER_VALIDATION("flow.gifts", Velmora::CheckGifts)
VELMORA_REGISTER_VALIDATION("flow.app_const", Velmora::CheckAppConst)
