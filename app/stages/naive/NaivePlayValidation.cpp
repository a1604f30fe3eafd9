/*
 * Explores every stage that AllStages lists and adds one problem to the load report for each share
 * NaiveRules finds broken.
 */
#include "app/stages/naive/NaivePlayValidation.h"

#include <fmt/format.h>

#include "app/stages/naive/NaivePlayExplorer.h"
#include "app/stages/naive/NaiveRules.h"
#include "engine/assets/AssetDatabase.h"
#include "game/level/StageSolution.h"
#include "game/tables/LevelStages.h"

namespace Velmora::App {

void CheckNaivePlays(Engine::LoadReport& report) {
  for (const auto& share : NaivePlayExplorer::Explore(NaivePlayExplorer::AllStages())) {
    // Without a stage count, the share's own number stands in: stage 6 is then judged as the last
    // of 6, so the last-third rule applies to it.
    const auto broken = NaiveRules::Broken(share, LevelStages::Count(share.scene).value_or(share.stage));
    if (!broken) continue;
    const auto path = Engine::AssetDatabase::Find(Engine::AssetKind::Scene, share.scene);
    report.Add({path ? path->string() : share.scene, "", StageSolution::TypeName, fmt::format("stage {}", share.stage),
                fmt::format("{} stage {}: {}", share.scene, share.stage, *broken)});
  }
}

}  // namespace Velmora::App
