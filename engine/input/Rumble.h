// A force-feedback device, such as a game pad's rumble motors: what haptic
// feedback plays on when the platform has one. Backends open it (sdl/SdlRumble).
#pragma once

namespace Velmora::Engine {

class RumbleDevice {
 public:
  virtual ~RumbleDevice() = default;
  // `strength` from 0 to 1.
  virtual void Play(float strength, int milliseconds) = 0;
};

}  // namespace Velmora::Engine
