// The content checks of the level ladder for `velmora validate`, over every
// level sequence of the pack: each level's stage has a solution, each stage of
// every mini-game is played somewhere in each sequence, the relation table
// lasts the whole sequence (one relation level a first date's worth of levels)
// with a title for every relation level it shows, the gift gauge hands the
// last gift skin over late in the sequence, and every fake-reward row belongs
// to a mini-game the sequence plays. The level rows themselves (scene,
// stage inside its table) are checked with the flow's tables.
#include "app/stages/LadderValidation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/SceneRegistry.h"
#include "game/common/SceneNames.h"
#include "game/flow/GiftManager.h"
#include "game/level/StageSolution.h"
#include "game/tables/FakeRewardMaster.h"
#include "game/tables/GiftMaster.h"
#include "game/tables/LevelMaster.h"
#include "game/tables/LevelStages.h"
#include "game/tables/RelationMaster.h"
#include "game/tables/SkinMasterPack.h"
#include "game/text/LocalizeTextMaster.h"

namespace Velmora::App {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

std::string FileOf(const char* assetName) {
  auto path = AssetDatabase::Find(AssetKind::Data, assetName);
  return path ? path->string() : std::string(assetName);
}

template <class T>
std::shared_ptr<const T> Quietly(const char* name) {
  LoadReport ignored;  // a table that does not load is the tables' own check's problem
  return AssetDatabase::Load<T>(name, ignored);
}

void CheckSequenceStages(LoadReport& report, const LevelMaster& master, size_t m) {
  const std::string file = FileOf(LevelMasterPack::AssetName);
  std::map<std::string, std::set<int>> played;
  int number = 0;
  for (size_t d = 0; d < master.dates.size(); ++d) {
    for (size_t l = 0; l < master.dates[d].levels.size(); ++l) {
      const LevelData& level = master.dates[d].levels[l];
      ++number;
      if (level.scene.empty() || SceneNames::IsMetaScene(level.scene) || !Engine::SceneRegistry::Exists(level.scene))
        continue;  // the level table's own check names it
      played[level.scene].insert(level.stage);
      if (!StageSolution::For(level.scene, level.stage))
        report.Add({file, "", LevelMasterPack::AssetName, fmt::format("masters[{}].dates[{}].levels[{}]", m, d, l),
                    fmt::format("level {} ({} stage {}) has no stage solution to clear it with", number, level.scene,
                                level.stage)});
    }
  }
  // Every stage of a mini-game the sequence plays is played in it.
  for (const auto& [scene, stages] : played) {
    const auto count = LevelStages::Count(scene);
    if (!count) continue;
    std::vector<int> missing;
    for (int stage = 1; stage <= *count; ++stage)
      if (!stages.contains(stage)) missing.push_back(stage);
    if (!missing.empty())
      report.Add({file, "", LevelMasterPack::AssetName, fmt::format("masters[{}]", m),
                  fmt::format("{} stage{} {} {} in no level of the sequence", scene, missing.size() == 1 ? "" : "s",
                              fmt::join(missing, ", "), missing.size() == 1 ? "is" : "are")});
  }
}

void CheckRelationsLast(LoadReport& report, const LevelMaster& master, size_t m, const RelationMaster& relations) {
  if (master.dates.empty() || master.dates.front().levels.empty() || relations.Max() == 0) return;
  // A relation level a first date's worth of cleared levels, from relation level 1 on a fresh save.
  const int step = master.dates.front().Max();
  const int reached = 1 + master.Max() / step;
  if (reached > relations.Max())
    report.Add({FileOf(RelationMaster::AssetName), "", RelationMaster::AssetName, "relations",
                fmt::format("the level sequence {} reaches relation level {} ({} levels, one relation level every {}), "
                            "but the table has {} rows: the relation scenes stop at level {}",
                            m, reached, master.Max(), step, relations.Max(), relations.Max() * step)});
}

// The gifts last the ladder: a player who claims every gift receives the last gift skin in the last
// third of the sequence, and before its end. (A declined gift comes round again later.)
void CheckGiftsSpread(LoadReport& report, const LevelMaster& master, size_t m) {
  const auto skins = SkinMasterPack::Get();
  int gifts = 0;
  for (const auto& skin : skins->All())
    if (skin.IsGift()) ++gifts;
  const int levels = master.Max();
  if (gifts == 0 || levels == 0) return;
  int last = 0;
  for (int received = 0; received < gifts; ++received) {
    const int fill = GiftMaster::LevelsToFill(GiftManager::GiftGaugeAdditionFor(received));
    if (fill == 0) return;  // the gift table's own check names the gain
    last += fill;
  }
  const int earliest = levels - levels / 3 + 1;
  if (last >= earliest && last <= levels) return;
  report.Add({FileOf(GiftMaster::AssetName), "", GiftMaster::AssetName, "giftGaugeAdditions",
              fmt::format("the level sequence {} has {} levels, and a player who claims every gift receives the "
                          "last of the {} gift skins at level {}: its gains should hand it over between level {} and "
                          "the sequence's end",
                          m, levels, gifts, last, earliest)});
}

void CheckRelationTitles(LoadReport& report, const RelationMaster& relations) {
  auto texts = Quietly<LocalizeTextMaster>(LocalizeTextMaster::AssetName);
  if (!texts) return;
  std::set<std::string> keys;
  for (const auto& row : texts->data) keys.insert(row.key);
  // The relation scene shows the title of the level before and of the new level, 1 to the row count.
  for (int relation = 0; relation <= relations.Max(); ++relation) {
    const std::string key = fmt::format("RELATION_{}", relation);
    if (!keys.contains(key))
      report.Add({FileOf(LocalizeTextMaster::AssetName), "", LocalizeTextMaster::AssetName, "data",
                  fmt::format("no text '{}': the title of relation level {}", key, relation)});
  }
}

void CheckFakeRewardScenes(LoadReport& report, const LevelMasterPack& pack) {
  auto fake = Quietly<FakeRewardMasterPack>(FakeRewardMasterPack::AssetName);
  if (!fake) return;
  std::set<std::string> scenes;
  for (const auto& master : pack.masters)
    for (const auto& date : master.dates)
      for (const auto& level : date.levels) scenes.insert(level.scene);
  for (size_t m = 0; m < fake->masters.size(); ++m) {
    const auto& rows = fake->masters[m].data;
    for (size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].scene.empty() && !SceneNames::IsMetaScene(rows[i].scene) && !scenes.contains(rows[i].scene))
        report.Add({FileOf(FakeRewardMasterPack::AssetName), "", FakeRewardMasterPack::AssetName,
                    fmt::format("masters[{}].data[{}].scene", m, i),
                    fmt::format("never shown: no level of any level sequence plays '{}'", rows[i].scene)});
  }
}

}  // namespace

void CheckLadder(LoadReport& report) {
  auto pack = Quietly<LevelMasterPack>(LevelMasterPack::AssetName);
  if (!pack) return;
  auto relations = Quietly<RelationMaster>(RelationMaster::AssetName);
  for (size_t m = 0; m < pack->masters.size(); ++m) {
    CheckSequenceStages(report, pack->masters[m], m);
    if (relations) CheckRelationsLast(report, pack->masters[m], m, *relations);
    CheckGiftsSpread(report, pack->masters[m], m);
  }
  if (relations) CheckRelationTitles(report, *relations);
  CheckFakeRewardScenes(report, *pack);
}

}  // namespace Velmora::App

VELMORA_REGISTER_VALIDATION("ladder", Velmora::App::CheckLadder)
