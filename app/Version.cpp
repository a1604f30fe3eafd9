#include "app/Version.h"

namespace Velmora::App {

// Only this file is compiled with the version, so that a new one rebuilds nothing else.
const char* Version() { return VELMORA_VERSION; }

}  // namespace Velmora::App
