// Runs the checks of `velmora validate` on the asset roots in use.
#pragma once

#include <string>

#include "engine/assets/Validation.h"

namespace Velmora::Tests {

// Every problem found, one a line; empty when the content is sound.
inline std::string ValidationProblems() {
  Engine::LoadReport report;
  Engine::Validation::Run(report);
  return report.ToString();
}

}  // namespace Velmora::Tests
