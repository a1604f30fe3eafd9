// The game's version, set once in the top CMakeLists.txt (project(... VERSION ...)).
#pragma once

namespace Velmora::App {

// "1.2.3".
const char* Version();

}  // namespace Velmora::App
