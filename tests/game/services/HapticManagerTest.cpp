/*
 * Plays each haptic feedback with the saved haptic setting on and then off, compares what the
 * platform bridge recorded, and checks that the support query passes on the device's answer.
 */
#include "game/services/HapticManager.h"

#include <gtest/gtest.h>

#include "game/save/SaveData.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using Platform::HapticKind;

using HapticManagerTest = ServicesTest;

struct Feedback {
  void (*play)();
  HapticKind kind;
};
const std::vector<Feedback> kAll = {{HapticManager::ImpactLight, HapticKind::LightImpact},
                                    {HapticManager::ImpactMedium, HapticKind::MediumImpact},
                                    {HapticManager::ImpactHeavy, HapticKind::HeavyImpact},
                                    {HapticManager::NotificationSuccess, HapticKind::Success},
                                    {HapticManager::NotificationWarning, HapticKind::Warning},
                                    {HapticManager::NotificationError, HapticKind::Error},
                                    {HapticManager::Selection, HapticKind::Selection}};

TEST_F(HapticManagerTest, EachFeedbackPlaysItsKindWhileHapticsAreOnAndNoneWhileOff) {
  for (bool enabled : {true, false}) {
    SaveData::SetEnableHaptic(enabled);
    for (const Feedback& f : kAll) f.play();
  }
  // One round of kinds is expected although the loop above ran two. The enabled round comes first
  // and fills the record in table order; a feedback let through in the disabled round would make
  // the record longer and fail the comparison.
  std::vector<HapticKind> expected;
  for (const Feedback& f : kAll) expected.push_back(f.kind);
  EXPECT_EQ(platform.bridge->Script().Played(), expected);
}

// Both answers are tried, so a fixed return value cannot pass.
TEST_F(HapticManagerTest, SupportIsTheDevicesAnswer) {
  for (bool supported : {true, false}) {
    platform.bridge->Script().SetHapticSupported(supported);
    EXPECT_EQ(HapticManager::IsSupported(), supported);
  }
}

}  // namespace
}  // namespace Velmora::Tests
