// The simulated ad's state machine: countdown, early close, plaque close.
#include <gtest/gtest.h>

#include "platform/desktop/SimulatedAd.h"

namespace Velmora::Platform {
namespace {

// One scripted run. The frames are replayed in order on a fresh ad, and state and result are
// compared only after the last of them.
struct AdCase {
  const char* name;
  AdKind kind;
  float countdown;
  std::vector<float> frames;  // seconds advanced, one entry per frame; a negative entry is the close button
  SimulatedAdState state;
  // Empty means the ad must not have reported an outcome yet, as with a plaque nobody has closed.
  std::optional<AdResult> result;
};

TEST(SimulatedAd, PlaysOutAsScripted) {
  // The steps 1.0, 0.5 and 0.5 are exact in binary, so they reach the 2.0 countdown with no
  // rounding error.
  const std::vector<AdCase> cases = {
      {"rewarded still counting", AdKind::Rewarded, 5.0F, {1.0F, 1.0F}, SimulatedAdState::CountingDown, std::nullopt},
      {"rewarded counted out",
       AdKind::Rewarded,
       2.0F,
       {1.0F, 0.5F, 0.5F},
       SimulatedAdState::Finished,
       AdResult::Success},
      {"rewarded closed early", AdKind::Rewarded, 5.0F, {1.0F, -1.0F}, SimulatedAdState::Finished, AdResult::Failed},
      {"rewarded closed on its last frame",
       AdKind::Rewarded,
       1.0F,
       {0.99F, -1.0F},
       SimulatedAdState::Finished,
       AdResult::Failed},
      {"a close after the end changes nothing",
       AdKind::Rewarded,
       1.0F,
       {2.0F, -1.0F},
       SimulatedAdState::Finished,
       AdResult::Success},
      {"no countdown ends on the first frame",
       AdKind::Rewarded,
       0.0F,
       {0.0F},
       SimulatedAdState::Finished,
       AdResult::Success},
      {"plaque waits for its close", AdKind::Plaque, 5.0F, {10.0F}, SimulatedAdState::Open, std::nullopt},
      {"plaque closed", AdKind::Plaque, 5.0F, {-1.0F}, SimulatedAdState::Finished, AdResult::Success},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedAd ad("pos", c.kind, c.countdown, false);
    for (float step : c.frames) {
      // Strictly below zero, so a 0.0 frame still goes to Advance; the row without a countdown
      // needs that to finish.
      if (step < 0.0F)
        ad.Close();
      else
        ad.Advance(step);
    }
    EXPECT_EQ(ad.State(), c.state);
    // ASSERT rather than EXPECT, because the dereference below needs an outcome; a mismatch ends
    // the whole test, so later rows don't run.
    ASSERT_EQ(ad.Outcome().has_value(), c.result.has_value());
    if (c.result) {
      EXPECT_EQ(ad.Outcome()->result, *c.result);
    }
  }
}

TEST(SimulatedAd, TheCountdownLabelRoundsUpAndCarriesThePlayAgainFlag) {
  SimulatedAd ad("double_mfzs", AdKind::Rewarded, 3.0F, true);
  EXPECT_EQ(ad.SecondsShown(), 3);
  ad.Advance(0.1F);
  // 2.9 seconds remain, which rounds up to 3; one more second leaves 1.9, shown as 2.
  EXPECT_EQ(ad.SecondsShown(), 3);
  ad.Advance(1.0F);
  EXPECT_EQ(ad.SecondsShown(), 2);
  ad.Advance(-5.0F);  // time never runs backwards
  // Had the negative step been applied, 1.9 would have grown to 6.9 and shown 7.
  EXPECT_EQ(ad.SecondsShown(), 2);
  ad.Close();
  ASSERT_TRUE(ad.Outcome().has_value());
  // The flag given to the constructor comes back in the outcome even though the ad was closed
  // before its countdown ended.
  EXPECT_TRUE(ad.Outcome()->playAgain);
}

}  // namespace
}  // namespace Velmora::Platform
