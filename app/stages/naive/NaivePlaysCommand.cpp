/*
 * Runs the naive plays of the chosen stages and reports them twice: as a table, then as a sentence
 * for each broken rule. The arguments narrow the full stage list, first by scene and then by stage
 * number, before Explore plays what remains. Command line errors return 2 before anything is
 * played, and the verdicts decide between 0 and 1.
 */
#include "app/stages/naive/NaivePlaysCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cstdlib>
#include <ostream>

#include "app/stages/naive/NaivePlayExplorer.h"
#include "app/stages/naive/NaivePlays.h"
#include "app/stages/naive/NaiveRules.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/tables/LevelStages.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// The clearing plays are listed when there are at most this many.
constexpr size_t kListedClears = 4;

// The parse must use up the whole text: "12" gives 12, while "12a", an empty text or a number too
// big for an int gives nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// VELMORA_NAIVE_JOBS sets how many worker processes play (default: one per core, up to 8).
int JobsFromEnvironment() {
  // Unset and unreadable values both become 0, which leaves the number of workers to Explore.
  const char* text = std::getenv("VELMORA_NAIVE_JOBS");
  if (text == nullptr) return 0;
  return WholeNumber(text).value_or(0);
}

}  // namespace

void PrintNaiveShares(const std::vector<NaiveShare>& shares, std::ostream& out) {
  out << fmt::format("{:<14}{:>6}{:>7}{:>7}{:>7}  {}\n", "scene", "stage", "plays", "clear", "share", "notes");
  for (const auto& share : shares) {
    const int count = LevelStages::Count(share.scene).value_or(share.stage);
    std::string notes;
    if (const auto broken = NaiveRules::Broken(share, count)) notes = "TOO EASY: ";
    // The first case that fits wins: a problem hides the clears, up to four clearing plays are
    // named, and beyond that only the fast ones are counted. Five clears with no fast one among
    // them add no note.
    if (!share.problem.empty())
      notes += share.problem;
    else if (!share.clearing.empty() && share.clearing.size() <= kListedClears)
      notes += fmt::format("{}", fmt::join(share.clearing, "; "));
    else if (!share.clearingFast.empty())
      notes += fmt::format("{} of them with every pin fast", share.clearingFast.size());
    // The share takes six columns and its percent sign the seventh, to line up with the header; 1
    // clear in 3 plays prints as 33%.
    out << fmt::format("{:<14}{:>6}{:>7}{:>7}{:>6.0f}%  {}\n", share.scene, share.stage, share.plays, share.Clears(),
                       share.Share() * 100.0, notes);
  }
}

int RunNaivePlays(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.logFile.empty()) Log::SetFile(options.logFile);
  const auto& args = options.commandArgs;
  const char* usage = "naive-plays takes an optional scene and stage (velmora naive-plays [SCENE [STAGE]])";
  if (args.size() > 2) {
    err << "velmora: " << usage << "\n";
    return 2;
  }
  std::vector<std::filesystem::path> roots{AssetDatabase::DefaultRoot()};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  std::vector<NaiveStage> stages = NaivePlayExplorer::AllStages();
  if (!args.empty()) {
    if (!NaivePlays::Covers(args[0])) {
      err << "velmora: the scene '" << args[0]
          << "' tells no naive plays (these do: " << fmt::format("{}", fmt::join(NaivePlays::Scenes(), ", ")) << ")\n";
      return 2;
    }
    std::erase_if(stages, [&](const NaiveStage& s) { return s.scene != args[0]; });
  }
  if (args.size() == 2) {
    const auto stage = WholeNumber(args[1]);
    if (!stage) {
      err << "velmora: " << usage << "\n";
      return 2;
    }
    // The list already holds a single scene here, so the number alone picks the stage.
    std::erase_if(stages, [&](const NaiveStage& s) { return s.stage != *stage; });
    if (stages.empty()) {
      err << "velmora: there is no stage " << args[1] << " of '" << args[0] << "'\n";
      return 2;
    }
  }
  const auto shares = NaivePlayExplorer::Explore(stages, JobsFromEnvironment());
  PrintNaiveShares(shares, out);
  bool ok = true;
  for (const auto& share : shares) {
    const auto broken = NaiveRules::Broken(share, LevelStages::Count(share.scene).value_or(share.stage));
    if (broken) out << share.scene << " stage " << share.stage << ": " << *broken << "\n";
    // One broken stage settles the exit code, but the loop goes on so that every broken stage is
    // printed.
    ok = ok && !broken;
  }
  return ok ? 0 : 1;
}

}  // namespace Velmora::App
