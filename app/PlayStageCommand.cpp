/*
 * Plays the recorded lines of one stage and compares how each ended with what that line expects.
 * Arguments are checked first, then the assets are opened, since the scene, stage and solution
 * lookups come after that, and only then is anything played. Bad input ends with 2 and a message
 * on err; reports go to out, and the exit code is 0 only if no line had a mismatch.
 */
#include "app/PlayStageCommand.h"

#include <charconv>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "game/tables/LevelStages.h"

namespace Velmora::App {

using namespace Velmora::Engine;

namespace {

// Accepts the whole text or nothing: "3a", an empty string and a number too large for int give
// nullopt. A negative number passes here.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int RunPlayStage(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.logFile.empty()) Log::SetFile(options.logFile);
  std::vector<std::string> args = options.commandArgs;
  const bool pinPlay = options.command == "pin-play";
  // From here on both commands look alike: "pin-play 3" becomes "Pin 3".
  if (pinPlay) args.insert(args.begin(), "Pin");
  const char* usage = pinPlay ? "pin-play takes one stage number (velmora pin-play STAGE [--losing])"
                              : "play-stage takes a scene and a stage number (velmora play-stage SCENE STAGE "
                                "[--line NAME | --losing])";
  // A wrong number of arguments and an unreadable stage number both end in the same usage message.
  const auto stage = args.size() == 2 ? WholeNumber(args[1]) : std::nullopt;
  if (!stage) {
    err << "velmora: " << usage << "\n";
    return 2;
  }
  if (options.losing && !options.line.empty()) {
    err << "velmora: --losing and --line cannot go together\n";
    return 2;
  }
  const std::string& scene = args[0];
  // The shipped folder goes first and the added ones follow in the order given.
  std::vector<std::filesystem::path> roots{AssetDatabase::DefaultRoot()};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  if (!SceneRegistry::Exists(scene)) {
    err << "velmora: there is no scene '" << scene << "'\n";
    return 2;
  }
  // Without a count for the scene the number is not limited here, and the solution lookup below
  // decides.
  if (const auto count = LevelStages::Count(scene); count && (*stage < 1 || *stage > *count)) {
    err << "velmora: there is no stage " << *stage << " of '" << scene << "' (it has " << *count << ")\n";
    return 2;
  }
  std::string assetName;
  auto solution = StageSolution::For(scene, *stage, &assetName);
  if (!solution) {
    err << "velmora: the stage " << *stage << " of '" << scene << "' has no solution\n";
    return 2;
  }
  // The pointers lead into solution, which must stay alive and unchanged until the last line was
  // played.
  std::vector<std::pair<std::string, const StageLine*>> lines;
  if (!options.line.empty()) {
    const StageLine* line = solution->Line(options.line);
    if (line == nullptr) {
      err << "velmora: the stage " << *stage << " of '" << scene << "' has no line '" << options.line << "'\n";
      return 2;
    }
    lines.emplace_back(options.line == "solution" ? "solution" : "losing line '" + options.line + "'", line);
  } else if (options.losing) {
    for (size_t i = 0; i < solution->losing.size(); ++i) {
      const auto& line = solution->losing[i];
      lines.emplace_back("losing line " + std::to_string(i + 1) + (line.name.empty() ? "" : " (" + line.name + ")"),
                         &line);
    }
  } else {
    lines.emplace_back("solution", &solution->solution);
  }
  StagePlaySettings settings;
  settings.seed = options.seed;
  settings.assetRoots = options.assetRoots;
  bool asExpected = true;
  for (const auto& [what, line] : lines) {
    const StagePlayReport report = StagePlayer::Play(*solution, *line, settings);
    const auto mismatches = report.Mismatches(*line);
    // One mismatch settles the exit code, but the remaining lines are still played and reported.
    asExpected = asExpected && mismatches.empty();
    out << scene << " stage " << *stage << " " << what << ": " << report.Describe() << "\n";
    for (const auto& mismatch : mismatches) out << "  <- " << mismatch << "\n";
  }
  return asExpected ? 0 : 1;
}

}  // namespace Velmora::App
