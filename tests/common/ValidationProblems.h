// Runs the checks of `velmora validate` on the asset roots in use.
#pragma once

#include <string>

#include "engine/assets/Validation.h"

namespace Velmora::Tests {

// The check that plays every line of every stage solution; the stage tests play those lines
// themselves, so content tests leave it out unless they ask for it.
inline constexpr const char* StageSolutionsCheck = "stage solutions";

// Every problem found, one a line; empty when the content is sound.
inline std::string ValidationProblems(bool playStages = false) {
  Engine::LoadReport report;
  Engine::Validation::Run(report, playStages ? std::set<std::string>{} : std::set<std::string>{StageSolutionsCheck});
  return report.ToString();
}

}  // namespace Velmora::Tests
