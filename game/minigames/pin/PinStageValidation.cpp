// The content check of the pin stages for `velmora validate`: every stage of
// the table has its solution and losing lines, the solution clears the stage
// and every losing line ends in a game over, played headless through the
// real scene.
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "game/minigames/pin/PinSolutionPlayer.h"
#include "game/minigames/pin/PinStageSolution.h"
#include "game/minigames/pin/StageMaster.h"

namespace Velmora::Game::Pin {

namespace {

using Engine::AssetDatabase;
using Engine::AssetKind;
using Engine::LoadReport;

// Falls back to the bare asset name when no path is found, so a report entry still says what it is
// about.
std::string FileOf(AssetKind kind, const std::string& name) {
  auto path = AssetDatabase::Find(kind, name);
  return path ? path->string() : name;
}

void CheckLine(LoadReport& report, const std::string& file, const std::string& field, int stage, const PinLine& line,
               PinOutcome expected) {
  // Reported without being played, as there is no input whose effect could be compared.
  if (line.moves.empty()) {
    report.Add({file, "", PinStageSolution::TypeName, field + ".moves", "a line needs at least one move"});
    return;
  }
  const PinPlayReport played = PinSolutionPlayer::Play(stage, line);
  // Reaching the expected end is not enough: a solution that clears the stage but leaves other
  // figures dead than its "dead" list says is reported too.
  if (const auto mismatches = played.Mismatches(line, expected); !mismatches.empty())
    report.Add({file, "", PinStageSolution::TypeName, field,
                fmt::format("stage {} should end in {}, but ended in {} ({})", stage, ToString(expected),
                            played.Describe(), fmt::join(mismatches, "; "))});
}

void CheckPinStages(LoadReport& report) {
  // Content without the pin puzzle (test fixtures) has nothing to check.
  if (!AssetDatabase::Find(AssetKind::Data, StageMaster::AssetName)) return;
  // Load problems are collected apart and passed on only when there is no table to check.
  LoadReport loading;
  auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName, loading);
  if (!master) {
    report.Append(loading);
    return;
  }
  const std::string masterFile = FileOf(AssetKind::Data, StageMaster::AssetName);
  // Filled with each prefab before its solution is looked up, so the last loop knows the stages
  // that have no solution as well.
  std::map<std::string, int> stageOf;
  // Stages count from 1 but the reported field counts from 0: stage 3 is reported as stages[2].
  for (int stage = 1; stage <= master->Max(); ++stage) {
    const std::string& prefab = master->Get(stage)->name;
    const std::string field = fmt::format("stages[{}]", stage - 1);
    // The first entry keeps its place and a repeat is skipped, so its lines are not played twice:
    // a prefab at stages 2 and 5 is reported at stages[4].
    if (!stageOf.emplace(prefab, stage).second) {
      report.Add({masterFile, "", StageMaster::AssetName, field, "the stage '" + prefab + "' is listed twice"});
      continue;
    }
    std::string solutionName;
    auto solution = PinStageSolution::ForStage(prefab, &solutionName);
    if (!solution) {
      report.Add({masterFile, "", StageMaster::AssetName, field,
                  "the stage '" + prefab + "' has no solution (a PinStageSolution naming it)"});
      continue;
    }
    // From here on problems are filed against the solution's own file, no longer against the stage
    // table.
    const std::string file = FileOf(AssetKind::Data, solutionName);
    CheckLine(report, file, "solution", stage, solution->solution, PinOutcome::Clear);
    if (solution->losing.empty())
      report.Add({file, "", PinStageSolution::TypeName, "losing", "a stage needs at least one losing line"});
    // Losing lines are played even when the solution failed, so one run reports the problems of
    // them all.
    for (size_t i = 0; i < solution->losing.size(); ++i)
      CheckLine(report, file, fmt::format("losing[{}]", i), stage, solution->losing[i], PinOutcome::GameOver);
  }
  // The reverse check: the loop above starts from the table and never meets a solution whose stage
  // is not in it.
  for (const auto& name : PinStageSolution::AllNames()) {
    auto solution = AssetDatabase::Load<PinStageSolution>(name);
    if (solution && !stageOf.contains(solution->stage))
      report.Add({FileOf(AssetKind::Data, name), "", PinStageSolution::TypeName, "stage",
                  "'" + solution->stage + "' is not a stage of the pin stage table"});
  }
}

}  // namespace

}  // namespace Velmora::Game::Pin

// The function sits in an unnamed namespace, so this registration has to stay in the same source
// file.
VELMORA_REGISTER_VALIDATION("pin stages", Velmora::Game::Pin::CheckPinStages)
