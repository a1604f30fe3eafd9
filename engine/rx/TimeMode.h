// Which clock a timer, a wait or a tween follows: scaled game time (stands
// still while the time scale is 0) or unscaled real frame time.
#pragma once

namespace Velmora::Engine {

enum class TimeMode { Scaled, Unscaled };

}  // namespace Velmora::Engine
