// The content check of every level scene's stages for `velmora validate`:
// each stage of a scene that tells its stage count has a solution, each
// solution names a scene and a stage that exist, its solution clears and
// every losing line ends as it says, played headless through the real scene.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/SceneRegistry.h"
#include "game/tables/LevelStages.h"

namespace Velmora::App {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

std::string FileOf(AssetKind kind, const std::string& name) {
  auto path = AssetDatabase::Find(kind, name);
  return path ? path->string() : name;
}

// `field` names the line inside the solution, such as "losing[1]", and starts the field of each
// finding. A line without steps is reported and not played.
void CheckLine(LoadReport& report, const std::string& file, const std::string& field, const StageSolution& solution,
               const StageLine& line) {
  if (!line.steps.is_array() || line.steps.empty()) {
    report.Add({file, "", StageSolution::TypeName, field + ".steps", "a line needs at least one step"});
    return;
  }
  // Default settings: the solution's own seed and screen, at 60 frames a second.
  const StagePlayReport played = StagePlayer::Play(solution, line);
  if (const auto mismatches = played.Mismatches(line); !mismatches.empty())
    report.Add({file, "", StageSolution::TypeName, field,
                fmt::format("{} stage {} should end in {}, but ended in {} ({})", solution.scene, solution.stage,
                            ToString(line.ending), played.Describe(), fmt::join(mismatches, "; "))});
}

// Findings here do not stop the check: a solution said to end in a game over is reported for that
// and still played against what it says.
void CheckSolution(LoadReport& report, const std::string& file, const StageSolution& solution) {
  if (solution.solution.ending != StageEnding::Clear)
    report.Add({file, "", StageSolution::TypeName, "solution.ending", "a solution must end in a clear"});
  CheckLine(report, file, "solution", solution, solution.solution);
  if (solution.losing.empty())
    report.Add({file, "", StageSolution::TypeName, "losing", "a stage needs at least one losing line"});
  std::set<std::string> names;
  for (size_t i = 0; i < solution.losing.size(); ++i) {
    const StageLine& line = solution.losing[i];
    const std::string field = fmt::format("losing[{}]", i);
    if (line.ending == StageEnding::Clear)
      report.Add({file, "", StageSolution::TypeName, field + ".ending", "a losing line must not end in a clear"});
    // Unnamed lines are exempt. insert refuses a name already there, so the later of two equal
    // names is reported.
    if (!line.name.empty() && !names.insert(line.name).second)
      report.Add(
          {file, "", StageSolution::TypeName, field + ".name", "two losing lines are named '" + line.name + "'"});
    CheckLine(report, file, field, solution, line);
  }
}

void CheckStageSolutions(LoadReport& report) {
  // Maps scene and stage to the file that solves them. The first loop fills it and uses it to
  // refuse a second solution; the last loop uses it to find the stages left without one.
  std::map<std::pair<std::string, int>, std::string> seen;
  for (const auto& name : StageSolution::AllNames()) {
    // Kept apart from `report` and appended only when no solution came back.
    LoadReport loading;
    auto solution = AssetDatabase::Load<StageSolution>(name, loading);
    const std::string file = FileOf(AssetKind::Data, name);
    if (!solution) {
      report.Append(loading);
      continue;
    }
    if (!Engine::SceneRegistry::Exists(solution->scene)) {
      report.Add({file, "", StageSolution::TypeName, "scene", "no scene named '" + solution->scene + "'"});
      continue;
    }
    const auto count = LevelStages::Count(solution->scene);
    // Stages count from 1. With a count of 12, stages 0 and 13 are refused; a scene without a
    // count has no upper limit here.
    if (solution->stage < 1 || (count && solution->stage > *count)) {
      report.Add({file, "", StageSolution::TypeName, "stage",
                  fmt::format("'{}' has no stage {} (it has {})", solution->scene, solution->stage,
                              count ? std::to_string(*count) : std::string("an unknown number"))});
      continue;
    }
    const auto key = std::make_pair(solution->scene, solution->stage);
    // emplace keeps the first entry, so the finding can name the earlier file, and the duplicate
    // is not played.
    if (auto [it, added] = seen.emplace(key, file); !added) {
      report.Add(
          {file, "", StageSolution::TypeName, "stage",
           fmt::format("{} stage {} already has a solution in {}", solution->scene, solution->stage, it->second)});
      continue;
    }
    CheckSolution(report, file, *solution);
  }
  // A stage is in `seen` even if its solution failed when played, but not if its file did not load
  // or named a wrong scene or stage. With a count of 3 and solutions for 1 and 3, stage 2 is
  // reported against the scene's file.
  for (const auto& scene : LevelStages::Scenes()) {
    const auto count = LevelStages::Count(scene);
    if (!count || !Engine::SceneRegistry::Exists(scene)) continue;
    for (int stage = 1; stage <= *count; ++stage)
      if (!seen.contains({scene, stage}))
        report.Add({FileOf(AssetKind::Scene, scene), "", StageSolution::TypeName, fmt::format("stage {}", stage),
                    fmt::format("{} stage {} has no solution (a StageSolution naming it)", scene, stage)});
  }
}

}  // namespace

}  // namespace Velmora::App

// Stands outside the namespace, hence the full name. The function is in an unnamed namespace, so
// it can be registered only from this translation unit.
VELMORA_REGISTER_VALIDATION("stage solutions", Velmora::App::CheckStageSolutions)
