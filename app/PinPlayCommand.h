#pragma once

#include <ostream>

#include "app/Options.h"

namespace Velmora::App {

// `velmora pin-play STAGE [--losing]`: plays the stage's solution (or each of
// its losing lines) headless and prints how it ended; exit 0 when every line
// ended as it should (the solution clears, a losing line loses), 1 when not,
// 2 for a bad stage number.
int RunPinPlay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Velmora::App
