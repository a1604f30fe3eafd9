/*
 * Plays the prepared lines of one pin stage and compares how each ends with how it should.
 * RunPinPlay first settles the stage number, its table row and its solution, returning early when
 * one is missing, so nothing is played on a bad request. A local function then plays each line,
 * prints its report and folds the mismatches into the exit code.
 */
#include "app/PinPlayCommand.h"

#include <charconv>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/minigames/pin/PinSolutionPlayer.h"
#include "game/minigames/pin/PinStageSolution.h"
#include "game/minigames/pin/StageMaster.h"

namespace Velmora::App {

using namespace Velmora::Engine;
using namespace Velmora::Game::Pin;

int RunPinPlay(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.logFile.empty()) Log::SetFile(options.logFile);
  int stage = 0;
  const std::string text = options.commandArgs.empty() ? std::string() : options.commandArgs.front();
  // Without an argument the text is empty and from_chars reports an error, so that case shares the
  // message below with "12a" and with extra arguments.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stage);
  if (options.commandArgs.size() != 1 || ec != std::errc() || end != text.data() + text.size()) {
    err << "velmora: pin-play takes one stage number (velmora pin-play STAGE [--losing])\n";
    return 2;
  }
  std::vector<std::filesystem::path> roots{AssetDatabase::DefaultRoot()};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  auto master = AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
  // A table that failed to load gives a null row as well; the message then reports 0 stages.
  const PrefabRef* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    err << "velmora: there is no pin stage " << stage << " (the table has " << (master ? master->Max() : 0) << ")\n";
    return 2;
  }
  auto solution = PinStageSolution::ForStage(row->name);
  if (!solution) {
    err << "velmora: the pin stage " << stage << " (" << row->name << ") has no solution\n";
    return 1;
  }
  PinSolutionPlayer::Settings settings;
  // Without --seed the player keeps the default seed of its settings.
  if (options.seed) settings.seed = *options.seed;
  settings.screenWidth = options.width;
  settings.screenHeight = options.height;

  bool asExpected = true;
  auto play = [&](const PinLine& line, const std::string& what, PinOutcome expected) {
    const PinPlayReport report = PinSolutionPlayer::Play(stage, line, settings);
    const auto mismatches = report.Mismatches(line, expected);
    // Once false it stays false, yet the remaining lines are still played and reported.
    asExpected = asExpected && mismatches.empty();
    out << "stage " << stage << " (" << row->name << ") " << what << ": " << report.Describe() << "\n";
    for (const auto& mismatch : mismatches) out << "  <- " << mismatch << "\n";
  };
  if (!options.losing) {
    play(solution->solution, "solution", PinOutcome::Clear);
  } else {
    // A stage without losing lines plays nothing here and returns 0.
    for (size_t i = 0; i < solution->losing.size(); ++i) {
      const auto& line = solution->losing[i];
      play(line, "losing line " + std::to_string(i + 1) + (line.name.empty() ? "" : " (" + line.name + ")"),
           PinOutcome::GameOver);
    }
  }
  return asExpected ? 0 : 1;
}

}  // namespace Velmora::App
