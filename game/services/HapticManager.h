// Haptic feedback through the native bridge, and only while the player has
// haptics switched on in the settings.
#pragma once

#include "platform/NativeBridge.h"

namespace Velmora {

class HapticManager {
 public:
  // Whether the device can play haptic feedback (the settings window shows its switch only then).
  static bool IsSupported();

  static void ImpactLight() { Feedback(Platform::HapticKind::LightImpact); }
  static void ImpactMedium() { Feedback(Platform::HapticKind::MediumImpact); }
  static void ImpactHeavy() { Feedback(Platform::HapticKind::HeavyImpact); }
  static void NotificationSuccess() { Feedback(Platform::HapticKind::Success); }
  static void NotificationWarning() { Feedback(Platform::HapticKind::Warning); }
  static void NotificationError() { Feedback(Platform::HapticKind::Error); }
  static void Selection() { Feedback(Platform::HapticKind::Selection); }

  // Nothing while SaveData::EnableHaptic is off.
  static void Feedback(Platform::HapticKind kind);
};

}  // namespace Velmora
