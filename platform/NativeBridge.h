// The native utilities bridge: haptic feedback and the store's review page.
// Reached through Platform::Bridge().
#pragma once

#include <optional>
#include <string>

namespace Velmora::Platform {

// The bridge's numbering (0 to 6).
enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, Success, Warning, Error, Selection };
constexpr int kHapticKindCount = 7;
const char* HapticKindName(HapticKind kind);
// Null for a number outside 0..6.
std::optional<HapticKind> HapticKindFromNumber(int number);

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  virtual bool IsHapticSupported() = 0;
  virtual void PlayHaptic(HapticKind kind) = 0;
  virtual void OpenReviewPage(const std::string& appId) = 0;
};

}  // namespace Velmora::Platform
