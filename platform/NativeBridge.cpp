/*
 * Maps haptic kinds to names and plain numbers to kinds, checking the range both ways.
 */
#include "platform/NativeBridge.h"

#include <array>

namespace Velmora::Platform {

namespace {
// The order must follow HapticKind, since the enum value is the index.
constexpr std::array<const char*, kHapticKindCount> kNames = {
    "light_impact", "medium_impact", "heavy_impact", "success", "warning", "error", "selection"};
}

const char* HapticKindName(HapticKind kind) {
  // A negative value turns into a huge index and so also ends as "unknown".
  const auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : "unknown";
}

std::optional<HapticKind> HapticKindFromNumber(int number) {
  if (number < 0 || number >= kHapticKindCount) return std::nullopt;
  return static_cast<HapticKind>(number);
}

}  // namespace Velmora::Platform
