/*
 * Passes haptic requests to the native bridge, reading the player's saved setting afresh before
 * each one is played.
 */
#include "game/services/HapticManager.h"

#include "game/save/SaveData.h"
#include "platform/Platform.h"

namespace Velmora {

bool HapticManager::IsSupported() { return Platform::Bridge().IsHapticSupported(); }

void HapticManager::Feedback(Platform::HapticKind kind) {
  if (!SaveData::EnableHaptic()) return;
  Platform::Bridge().PlayHaptic(kind);
}

}  // namespace Velmora
