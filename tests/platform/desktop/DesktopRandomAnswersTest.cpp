// The desktop SDK's random answers for unattended play: a seed settles every
// ad's fate, all fates occur, a rewarded ad fails only when closed before its
// countdown ran out, and a plaque ad is always closed by the viewer.
#include <gtest/gtest.h>

#include <map>

#include "tests/platform/desktop/DesktopSdkFixture.h"

namespace Velmora::Platform {
namespace {

DesktopSettings Settings() {
  DesktopSettings settings;
  settings.rewardedSeconds = 2.0F;
  settings.positions["double_mfzs"].kind = AdKind::Rewarded;
  settings.positions["level_win"].kind = AdKind::Plaque;
  return settings;
}

struct Seen {
  AdResult result = AdResult::Failed;
  bool playAgain = false;
  int frames = 0;  // from the call to its callback
  bool operator==(const Seen&) const = default;
};

class RandomAnswers : public DesktopSdkFixture {
 protected:
  RandomAnswers() : DesktopSdkFixture(Settings(), false) {}

  std::vector<Seen> Play(const std::string& position, int count) {
    std::vector<Seen> seen;
    for (int i = 0; i < count; ++i) {
      std::optional<AdCompletion> done;
      sdk->ShowAd(position, [&done](const AdCompletion& c) { done = c; });
      int frames = 0;
      while (!done && frames < 600) {
        Frames(1);
        ++frames;
      }
      EXPECT_TRUE(done.has_value()) << "ad " << i << " never ended";
      if (done) seen.push_back({done->result, done->playAgain, frames});
    }
    return seen;
  }
};

TEST_F(RandomAnswers, OneSeedGivesTheSameFatesAndEveryFateOccurs) {
  sdk->AnswerAtRandom(42);
  const auto first = Play("double_mfzs", 120);
  sdk->AnswerAtRandom(42);
  EXPECT_EQ(Play("double_mfzs", 120), first);
  sdk->AnswerAtRandom(43);
  EXPECT_NE(Play("double_mfzs", 120), first);

  std::map<AdResult, int> results;
  int playAgain = 0;
  for (const Seen& s : first) {
    results[s.result] += 1;
    playAgain += s.playAgain ? 1 : 0;
    // Full countdown: 120 frames; the callback comes on the frame after the ad ends.
    if (s.result == AdResult::Success) {
      EXPECT_GE(s.frames, 120);
    }
    if (s.result == AdResult::Failed) {
      EXPECT_LT(s.frames, 120);
    }
    if (s.result == AdResult::NotReady) {
      EXPECT_LE(s.frames, 1);
    }
  }
  EXPECT_GT(results[AdResult::Success], 0);
  EXPECT_GT(results[AdResult::Failed], 0);
  EXPECT_GT(results[AdResult::NotReady], 0);
  EXPECT_GT(playAgain, 0);
}

TEST_F(RandomAnswers, APlaqueAdIsClosedByTheViewerAndSucceeds) {
  sdk->AnswerAtRandom(7);
  for (const Seen& s : Play("level_win", 40)) {
    EXPECT_NE(s.result, AdResult::Failed);
    if (s.result == AdResult::Success) {
      EXPECT_LE(s.frames, 160);  // closed within 2.5 s
    }
  }
}

TEST_F(RandomAnswers, WithoutThemAnAdWaitsForThePlayer) {
  sdk->ShowAd("level_win", Keep());
  Frames(600);
  EXPECT_TRUE(heard.empty());
  ASSERT_NE(sdk->ShownAd(), nullptr);
}

}  // namespace
}  // namespace Velmora::Platform
