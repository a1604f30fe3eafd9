/*
 * Builds the asset root list, runs the content checks and then the naive plays against one shared
 * report, and turns that report into printed lines and the exit code. Progress and results go to
 * standard output, while a failure to find the assets goes to standard error and ends the run
 * before any check. Quiet mode drops the progress lines but still prints each error.
 */
#include "app/ValidateCommand.h"

#include <chrono>
#include <cmath>
#include <iostream>

#include "app/stages/naive/NaivePlayValidation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLocation.h"
#include "engine/assets/Validation.h"
#include "engine/core/Log.h"

namespace Velmora::App {

using namespace Velmora::Engine;

int RunValidate(const Options& options) {
  if (!options.logFile.empty()) Log::SetFile(options.logFile);
  Log::Info("{}", VersionLine());
  const AssetLocation& assets = AssetLocation::OfThisProcess();
  if (!assets.Found()) {
    std::cerr << "velmora: " << assets.problem << "\n";
    return 1;
  }
  std::vector<std::filesystem::path> roots{assets.root};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  // Started after the database is initialised, so the total printed at the end leaves out that
  // set-up time.
  const auto began = std::chrono::steady_clock::now();
  // What it checks, as it goes (each check's line once it is done), unless --quiet.
  Validation::Progress progress;
  // When quiet, progress stays an empty function and is still handed to Validation::Run.
  if (!options.quiet) {
    std::cout << "validating the assets in " << assets.root.string();
    for (const auto& root : options.assetRoots) std::cout << " and " << root;
    std::cout << std::endl;
    progress = [](const Validation::Step& step) {
      std::cout << "  " << step.what << ": "
                << (step.problems == 0
                        ? std::string("ok")
                        : std::to_string(step.problems) + (step.problems == 1 ? " problem" : " problems"))
                << " (" << std::lround(step.seconds * 1000.0) << " ms)" << std::endl;
    };
  }
  LoadReport report;
  Validation::Run(report, {}, progress);
  // Runs outside Validation::Run and is not given the progress callback, but its time is within
  // the printed total.
  CheckNaivePlays(report);
  const auto counts = Validation::LastCounts();
  for (const auto& error : report.Errors()) std::cout << error.ToString() << "\n";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // A quiet run prints this summary only when something failed. Seconds are rounded to the nearest
  // whole number, so 0.4 s shows as 0 s.
  if (!options.quiet || !report.Ok())
    std::cout << "checked " << counts.scenes << " scenes, " << counts.prefabs << " prefabs, " << counts.data
              << " data assets, " << counts.checks << " content checks and the naive plays in " << std::lround(seconds)
              << " s: " << report.Errors().size() << (report.Errors().size() == 1 ? " problem" : " problems") << "\n";
  return report.Ok() ? 0 : 1;
}

}  // namespace Velmora::App
