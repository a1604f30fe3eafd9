#include "app/ValidateCommand.h"

#include <iostream>

#include "app/stages/naive/NaivePlayValidation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/Log.h"

namespace Velmora::App {

using namespace Velmora::Engine;

int RunValidate(const Options& options) {
  if (!options.logFile.empty()) Log::SetFile(options.logFile);
  std::vector<std::filesystem::path> roots{AssetDatabase::DefaultRoot()};
  for (const auto& root : options.assetRoots) roots.emplace_back(root);
  AssetDatabase::Initialize(roots);
  LoadReport report;
  Validation::Run(report);
  CheckNaivePlays(report);
  const auto counts = Validation::LastCounts();
  for (const auto& error : report.Errors()) std::cout << error.ToString() << "\n";
  std::cout << "checked " << counts.scenes << " scenes, " << counts.prefabs << " prefabs, " << counts.data
            << " data assets, " << counts.checks << " content checks and the naive plays: " << report.Errors().size()
            << (report.Errors().size() == 1 ? " problem" : " problems") << "\n";
  return report.Ok() ? 0 : 1;
}

}  // namespace Velmora::App
