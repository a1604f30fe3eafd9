/*
 * Answers the game's native calls with log lines and, for haptics, an optional rumble. PlayHaptic
 * checks support first, then looks the kind up in a fixed table and passes strength and length to
 * the device if there is one.
 */
#include "platform/desktop/DesktopNativeBridge.h"

#include <array>

#include "engine/core/Log.h"

namespace Velmora::Platform {

using Engine::Log;

DesktopNativeBridge::DesktopNativeBridge(bool hapticsSupported, std::unique_ptr<Engine::RumbleDevice> rumble)
    : m_supported(hapticsSupported), m_rumble(std::move(rumble)) {}

DesktopNativeBridge::Rumble DesktopNativeBridge::RumbleOf(HapticKind kind) {
  // Impacts grow in strength; the notification kinds are longer; a selection is a tick.
  static constexpr std::array<Rumble, kHapticKindCount> kRumbles = {{
      {0.25F, 40},  // light impact
      {0.5F, 60},   // medium impact
      {1.0F, 80},   // heavy impact
      {0.6F, 120},  // success
      {0.8F, 180},  // warning
      {1.0F, 250},  // error
      {0.15F, 25},  // selection
  }};
  // The table is indexed by the enum's value, so its rows must keep the order of HapticKind. Index
  // 4, for example, gives strength 0.8 for 180 milliseconds. A value outside the table gives a
  // rumble of zero strength and length.
  const auto index = static_cast<size_t>(kind);
  return index < kRumbles.size() ? kRumbles[index] : Rumble{};
}

void DesktopNativeBridge::PlayHaptic(HapticKind kind) {
  if (!m_supported) {
    Log::Info("desktop bridge: haptic '{}' not played: haptics are not supported", HapticKindName(kind));
    return;
  }
  const Rumble rumble = RumbleOf(kind);
  Log::Info("desktop bridge: haptic '{}'{}", HapticKindName(kind), m_rumble ? " (rumble)" : "");
  if (m_rumble) m_rumble->Play(rumble.strength, rumble.milliseconds);
}

void DesktopNativeBridge::OpenReviewPage(const std::string& appId) {
  Log::Info("desktop bridge: the store's review page for app '{}' would open here", appId);
}

}  // namespace Velmora::Platform
