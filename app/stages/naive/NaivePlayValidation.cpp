// The content check of the naive plays for `velmora validate`: every stage of
// a mini-game with discrete moves is explored (NaivePlayExplorer), and a
// stage whose naive plays cannot be played is a problem.
#include <fmt/format.h>

#include "app/stages/naive/NaivePlayExplorer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "game/level/StageSolution.h"

namespace Velmora::App {

namespace {

void CheckNaivePlays(Engine::LoadReport& report) {
  for (const auto& share : NaivePlayExplorer::Explore(NaivePlayExplorer::AllStages())) {
    if (share.problem.empty()) continue;
    const auto path = Engine::AssetDatabase::Find(Engine::AssetKind::Scene, share.scene);
    report.Add({path ? path->string() : share.scene, "", StageSolution::TypeName, fmt::format("stage {}", share.stage),
                fmt::format("{} stage {}: its naive plays cannot be played: {}", share.scene, share.stage,
                            share.problem)});
  }
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_VALIDATION("naive plays", Velmora::App::CheckNaivePlays)
