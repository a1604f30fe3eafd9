// A hash of the state a run ends in: the object tree of the scene (names,
// active flags, rounded positions, components, texts) and the bytes of every
// saved value on disk, so that two runs (a recording and its replay) can be
// compared with one line.
#pragma once

#include <string>

#include "engine/core/World.h"

namespace Velmora::App {

// What the hash covers, as text (for looking into a mismatch).
std::string StateHashInput(Engine::World& world);
std::string StateHash(Engine::World& world);

}  // namespace Velmora::App
