// The checks of the level ladder that `velmora validate` runs as "ladder"
// (LadderValidation.cpp says which).
#pragma once

#include "engine/assets/LoadReport.h"

namespace Velmora::App {

void CheckLadder(Engine::LoadReport& report);

}  // namespace Velmora::App
