#pragma once

#include "app/Options.h"

namespace Velmora::App {

// `velmora validate`: prints every problem in the content; exit 1 if any.
int RunValidate(const Options& options);

}  // namespace Velmora::App
