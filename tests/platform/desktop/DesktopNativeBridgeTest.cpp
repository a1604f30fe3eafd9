// The desktop native bridge: haptics reach a rumble device when there is one.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopNativeBridge.h"

namespace Velmora::Platform {
namespace {

// Records rumbles instead of playing them: the bridge owns the device, while strengths and
// durations go into a vector that the test keeps and reads afterwards. The tests check the range
// and order of the strengths, then the two cases in which nothing is played.
struct Rumbles : Engine::RumbleDevice {
  std::vector<std::pair<float, int>>* played = nullptr;
  void Play(float strength, int milliseconds) override { played->emplace_back(strength, milliseconds); }
};

// The device holds a pointer to `played`, so the vector must outlive the bridge. Both tests
// declare it first, which destroys it last.
std::unique_ptr<Engine::RumbleDevice> Device(std::vector<std::pair<float, int>>& played) {
  auto device = std::make_unique<Rumbles>();
  device->played = &played;
  return device;
}

TEST(DesktopNativeBridge, EveryKindRumblesAndHeavierImpactsRumbleHarder) {
  std::vector<std::pair<float, int>> played;
  DesktopNativeBridge bridge(true, Device(played));
  // Kinds are numbered from 0 without gaps, so `played[i]` below belongs to kind `i`.
  for (int kind = 0; kind < kHapticKindCount; ++kind) bridge.PlayHaptic(*HapticKindFromNumber(kind));
  ASSERT_EQ(played.size(), static_cast<size_t>(kHapticKindCount));
  for (const auto& [strength, milliseconds] : played) {
    EXPECT_GT(strength, 0.0F);
    EXPECT_LE(strength, 1.0F);
    EXPECT_GT(milliseconds, 0);
  }
  EXPECT_LT(played[0].first, played[1].first);  // light < medium
  EXPECT_LT(played[1].first, played[2].first);  // medium < heavy
  EXPECT_LT(played[6].first, played[0].first);  // a selection is the lightest tick
}

TEST(DesktopNativeBridge, WithoutSupportNothingRumblesAndWithoutADeviceNothingBreaks) {
  std::vector<std::pair<float, int>> played;
  DesktopNativeBridge unsupported(false, Device(played));
  EXPECT_FALSE(unsupported.IsHapticSupported());
  // The support flag wins over the device: one is present here, yet it is not played.
  unsupported.PlayHaptic(HapticKind::HeavyImpact);
  EXPECT_TRUE(played.empty());

  // The reverse case: support is still reported with no device, and the call must do nothing
  // rather than use the null pointer.
  DesktopNativeBridge headless(true, nullptr);
  EXPECT_TRUE(headless.IsHapticSupported());
  headless.PlayHaptic(HapticKind::Error);
  headless.OpenReviewPage("1234567890");
}

}  // namespace
}  // namespace Velmora::Platform
