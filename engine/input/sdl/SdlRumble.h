// Rumble through SDL: the first game controller with rumble motors, else the
// first haptic device that can rumble.
#pragma once

#include <memory>

#include "engine/input/Rumble.h"

namespace Velmora::Engine {

// Null when SDL finds no such device.
std::unique_ptr<RumbleDevice> OpenSdlRumble();

}  // namespace Velmora::Engine
