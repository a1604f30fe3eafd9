// `velmora save dump [--data-dir DIR]` prints every saved value with its key
// and kind; `velmora save set KEY VALUE [KIND] [--data-dir DIR]` writes one
// (the kind is needed only for a key the game does not know). Both refuse a
// directory that is not a save directory (exit 1); a bad command line exits 2.
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace Velmora::App {

int RunSaveCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Velmora::App
