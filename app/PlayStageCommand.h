#pragma once

#include <ostream>

#include "app/Options.h"

namespace Velmora::App {

// `velmora play-stage SCENE STAGE [--line NAME | --losing]`: plays the stage's
// solution (or each of its losing lines, or the one line named) headless and
// prints one line per line played; exit 0 when every line ended as it should,
// 1 when not, 2 for a bad scene, stage or line. `velmora pin-play STAGE` is
// `play-stage Pin STAGE`.
int RunPlayStage(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Velmora::App
