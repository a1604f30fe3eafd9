// The phone-unlock errand in the real scene, headless: passcodes of 1, 4
// and 6 digits show as many texts, slots and empty dots; each press fills a
// dot; a wrong entry shakes the lock screen and empties 5 frames later,
// taking presses made meanwhile with it; the right code asks for the clear
// at once (shown 1.8 s later) and opens the home screen and the message
// 0.2 s after the lock screen; after it, keys and skips change nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/LogCapture.h"
#include "tests/game/minigames/unlock/UnLockTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Tests::UnLockKit;

// One row of the table. The name becomes the test's suffix, and the stage, counted from 1, picks
// the passcode.
struct LengthCase {
  const char* name;
  int stage;
};
// GoogleTest finds this through the type's own namespace, so a failure prints the case name and
// not the raw bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class UnLockLengthTable : public ::testing::TestWithParam<LengthCase> {};

TEST_P(UnLockLengthTable, APasscodeOfNDigitsShowsNTextsNSlotsAndNEmptyDots) {
  // The override must outlive the play, because the scene is read from its folder. Its list has to
  // stay the same as the one below, from which the expected values are taken.
  const PassesOverride passes({"7", "2580", "608152"});
  const std::vector<std::string> codes{"7", "2580", "608152"};
  // Stage 2 takes codes[1], "2580", so n is 4 and the scene must show four texts, four slots and
  // four empty dots.
  const std::string& code = codes[static_cast<size_t>(GetParam().stage - 1)];
  const int n = static_cast<int>(code.size());
  // With no settling time, the last frame comes just after the 2.0 s wait, past the 1.6 s at which
  // the phone appears and before any key is pressed.
  const Play play = PlayLine(GetParam().stage, Json::array({Wait(2.0F)}), 0.0F, {}, &passes);
  ASSERT_FALSE(play.frames.empty());
  const Frame& first = play.frames.front();
  EXPECT_EQ(first.texts, n);
  EXPECT_EQ(first.shownDigits, code);
  EXPECT_FALSE(first.phone) << "the digits show first, the phone hidden";
  const Frame& last = play.frames.back();
  EXPECT_TRUE(last.phone);
  EXPECT_EQ(last.slots, n);
  EXPECT_EQ(last.offs, n);
  EXPECT_EQ(last.ons, 0);
  EXPECT_EQ(last.camera, 3);
}

INSTANTIATE_TEST_SUITE_P(Lengths, UnLockLengthTable,
                         ::testing::Values(LengthCase{"One", 1}, LengthCase{"Four", 2}, LengthCase{"Six", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnLockSceneTest, ThePhoneShowsAfter1Point6SecondsOnCameraTwoThenThree) {
  const Play play = PlayLine(1, Json::array({Wait(2.0F)}), 0.0F);
  const Frame* shown = play.First([](const Frame& f) { return f.phone; });
  ASSERT_NE(shown, nullptr);
  // The margin of 2.5 frames is about 0.04 s either way, room for timers that fire on whole
  // frames.
  EXPECT_NEAR(shown->time, 1.6F, 2.5F * kFrame);
  EXPECT_EQ(shown->camera, 2);
  const Frame* third = play.First([](const Frame& f) { return f.camera == 3; });
  ASSERT_NE(third, nullptr);
  EXPECT_LE(third->time - shown->time, 2.5F * kFrame);
}

TEST(UnLockSceneTest, EachPressFillsOneMoreDot) {
  // Stage 1 is 1357.
  std::vector<int> onsAfterEachEntry;
  size_t lastLength = 0;
  // Settling for 0.5 s after the 5 leaves the dots time to catch up with the last press.
  const Play play = PlayLine(1, Keys("135", Json::array({Wait(1.9F)})), 0.5F, [&](UnLockScene&, const Frame& f) {
    if (f.entered.size() != lastLength) {
      lastLength = f.entered.size();
      onsAfterEachEntry.push_back(-1);  // the watcher shows it this frame or the next
    }
    // Each frame overwrites the newest element, so it ends up holding the count from the last
    // frame before the next press. After the 1 the list goes from -1 to 1, and the 3 then starts a
    // second element that ends at 2.
    if (!onsAfterEachEntry.empty()) onsAfterEachEntry.back() = f.ons;
  });
  EXPECT_EQ(onsAfterEachEntry, (std::vector<int>{1, 2, 3}));
  // Stage 1 has four digits, so three presses leave one dot empty.
  EXPECT_EQ(play.frames.back().offs, 1);
}

TEST(UnLockSceneTest, AWrongEntryEmptiesFiveFramesLaterWithThePressesMadeMeanwhile) {
  // 1358 is wrong; the 2 pressed at once after it is appended and lost with it.
  Json steps = Keys("1358", Json::array({Wait(1.9F)}));
  // No wait stands between the last digit and this key, otherwise the press could miss the 5
  // frames before the entry empties.
  steps.push_back(Key('2'));
  steps.push_back(Wait(0.3F));
  const Play play = PlayLine(1, steps, 1.0F);
  EXPECT_EQ(play.report.ending, StageEnding::None) << play.report.Describe();
  const Frame* full = play.First([](const Frame& f) { return f.entered == "1358"; });
  const Frame* extra = play.First([](const Frame& f) { return f.entered == "13582"; });
  ASSERT_NE(full, nullptr);
  ASSERT_NE(extra, nullptr) << "a press during the 5 frames is appended";
  // The search starts after the full entry because the entry is also empty before the first press,
  // and the first empty frame of the whole play would match instead.
  const Frame* emptied = play.First([&](const Frame& f) { return f.time > full->time && f.entered.empty(); });
  ASSERT_NE(emptied, nullptr);
  // Times are whole frames, so a margin of 1.5 accepts a gap of 4, 5 or 6 frames.
  EXPECT_NEAR(emptied->time - full->time, 5.0F * kFrame, 1.5F * kFrame);
  EXPECT_EQ(play.frames.back().entered, "");
  EXPECT_EQ(play.frames.back().ons, 0) << "all dots empty";
  EXPECT_EQ(play.frames.back().offs, 4);
  EXPECT_NE(play.First([](const Frame& f) { return !f.animatorStates.empty() && f.animatorStates[0] == "Incorrect"; }),
            nullptr)
      << "the lock screen plays its error";
}

TEST(UnLockSceneTest, TheRightCodeAsksForTheClearAtOnceAndOpensThePhoneInTwoSteps) {
  // The settling time has to outlast the 1.8 s between the last key and the clear being shown.
  const Play play = PlayLine(1, Keys("1357", Json::array({Wait(1.9F)})), 3.0F);
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  const Frame* entered = play.First([](const Frame& f) { return f.entered == "1357"; });
  // The states are indexed in the order of the scene's open animators: 0 is the lock screen, 1 the
  // home screen and 2 the message. Using at() makes a frame with fewer animators throw instead of
  // reading past the end.
  const Frame* lockOpen = play.First([](const Frame& f) { return f.animatorStates.at(0) == "Open"; });
  const Frame* homeOpen = play.First([](const Frame& f) { return f.animatorStates.at(1) == "Reveal"; });
  const Frame* messageOpen = play.First([](const Frame& f) { return f.animatorStates.at(2) == "Reveal"; });
  const Frame* result = play.First([](const Frame& f) { return f.resultShown; });
  // Each search gives null when no frame matches, so all five are checked before the times below
  // are read from them.
  ASSERT_TRUE(entered && lockOpen && homeOpen && messageOpen && result);
  EXPECT_TRUE(entered->opened) << "decided at the press";
  EXPECT_NEAR(lockOpen->time - entered->time, 0.0F, 1.5F * kFrame);
  // 0.2 s is 12 frames, and the margin accepts 10 to 14.
  EXPECT_NEAR(homeOpen->time - lockOpen->time, 0.2F, 2.5F * kFrame);
  EXPECT_NEAR(messageOpen->time - lockOpen->time, 0.2F, 2.5F * kFrame);
  EXPECT_NEAR(result->time - entered->time, 1.8F, 2.5F * kFrame);
  EXPECT_EQ(play.frames.back().entered, "1357") << "the entry is not emptied";
}

// After the right code: keys type nothing (no error on the open phone), the code again and a late
// skip clear nothing more.
TEST(UnLockSceneTest, AfterTheRightCodeKeysAndSkipsChangeNothing) {
  LogCapture log;
  Json steps = Keys("1357", Json::array({Wait(1.9F)}));
  steps.push_back(Wait(0.3F));
  // Keys appends to the steps it is given, so the line runs in order: wait, 1357, a short wait,
  // 1357 again, then 99.
  steps = Keys("1357", steps);
  steps = Keys("99", steps);
  bool skipped = false;
  const Play play = PlayLine(1, steps, 3.0F, [&](UnLockScene& scene, const Frame& f) {
    // The code is entered after 1.9 s at the earliest, so its clear shows no sooner than about 3.7
    // s. A reward sent at the first opened frame past 2.6 s therefore arrives while that clear is
    // still pending, and the flag keeps it to one.
    if (!skipped && f.opened && f.time > 2.6F) {
      skipped = true;
      // The reward goes straight to the scene, so the test does not depend on the skip button
      // still being there to tap.
      scene.OnClearReward(true);
    }
  });
  EXPECT_TRUE(skipped);
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty()) << "one clear";
  EXPECT_EQ(play.frames.back().entered, "1357");
  // The search is limited to opened frames, since only an error after the right code would count
  // against the scene.
  EXPECT_EQ(play.First([](const Frame& f) { return f.opened && f.animatorStates.at(0) == "Incorrect"; }), nullptr)
      << "no error on the open phone";
  // The report shows that one ending counted; the log shows that the scene did not even ask for
  // another.
  EXPECT_EQ(log.Count("after the level had ended is ignored"), 0);
}

TEST(UnLockSceneTest, ASkipClearsAndTheKeysTypeNoMore) {
  // The skip is tapped at 0.5 s, before the phone appears. The second wait brings the play to
  // about 2.1 s, past the usual 1.6 s, so the keys are not pressed merely too early.
  Json steps = Json::array({Wait(0.5F), {{"do", "tap"}, {"object", "Interface/Skip"}}, Wait(1.6F)});
  steps = Keys("1357", steps);
  LogCapture log;
  const Play play = PlayLine(1, steps, 2.0F);
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
  // The right code was tapped, so an empty entry proves that the keys were ignored after the skip.
  EXPECT_EQ(play.frames.back().entered, "");
  EXPECT_EQ(log.Count("after the level had ended is ignored"), 0);
}

}  // namespace
}  // namespace Velmora::Tests
