// The native bridge of desktop runs: each haptic feedback is written to the
// log and, when SDL found a game pad or haptic device, played as a rumble of
// its own strength and length; the review page is written to the log.
#pragma once

#include <memory>

#include "engine/input/Rumble.h"
#include "platform/NativeBridge.h"

namespace Velmora::Platform {

class DesktopNativeBridge final : public INativeBridge {
 public:
  // `rumble` may be null (headless runs, no device).
  DesktopNativeBridge(bool hapticsSupported, std::unique_ptr<Engine::RumbleDevice> rumble);

  bool IsHapticSupported() override { return m_supported; }
  void PlayHaptic(HapticKind kind) override;
  void OpenReviewPage(const std::string& appId) override;

  struct Rumble {
    float strength = 0.0F;
    int milliseconds = 0;
  };
  // What each kind plays like on a rumble device.
  static Rumble RumbleOf(HapticKind kind);

 private:
  bool m_supported = true;
  std::unique_ptr<Engine::RumbleDevice> m_rumble;
};

}  // namespace Velmora::Platform
