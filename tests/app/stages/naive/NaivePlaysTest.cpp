// The naive plays of the stages: what each kind of mini-game makes of a stage,
// the explorer that plays them (in worker processes or one after the other,
// with the same outcome), the rules a shipped stage is held to, and the
// naive-plays command.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/stages/naive/NaivePlayExplorer.h"
#include "app/stages/naive/NaivePlays.h"
#include "app/stages/naive/NaiveRules.h"
#include "engine/assets/AssetDatabase.h"
#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

using App::NaivePlay;
using App::NaivePlayExplorer;
using App::NaivePlays;
using App::NaiveRules;
using App::NaiveShare;
using Engine::AssetDatabase;

// Returns a value, so it cannot use ASSERT macros, which need a void function. A missing solution
// is therefore recorded by EXPECT and answered with an empty list, which the callers' own checks
// on the plays then meet.
std::vector<NaivePlay> PlaysOf(const std::string& scene, int stage) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  auto solution = StageSolution::For(scene, stage);
  EXPECT_NE(solution, nullptr) << scene << " " << stage;
  if (!solution) return {};
  std::string problem;
  auto plays = NaivePlays::For(*solution, problem);
  EXPECT_EQ(problem, "") << scene << " " << stage;
  return plays;
}

// The objects a play taps, in order.
std::vector<std::string> Tapped(const NaivePlay& play) {
  // The defaults matter: a step without a "do" reads as "" and is skipped, where a plain lookup
  // would fail.
  std::vector<std::string> tapped;
  for (const auto& step : play.steps)
    if (step.value("do", "") == "tap") tapped.push_back(step.value("object", ""));
  return tapped;
}

TEST(NaivePlays, PinsArePulledInEveryOrderAtBothPacesAfterTheBonusOfferIsAnswered) {
  const auto plays = PlaysOf("Pin", 10);
  // 4 x 3 x 2 x 1 = 24 orders, times two paces.
  ASSERT_EQ(plays.size(), 48U);  // 4 pins: 24 orders, fast and slow
  std::set<std::vector<std::string>> fastOrders;
  std::set<std::vector<std::string>> slowOrders;
  for (const auto& play : plays) {
    auto tapped = Tapped(play);
    ASSERT_EQ(tapped.size(), 5U) << play.name;
    EXPECT_EQ(tapped.front(), "Canvas/BonusRoot/Watch") << play.name;
    // With the answer to the offer removed, what is left is the order of the pins. The sorted copy
    // shows that each of the four is pulled exactly once, while the unsorted list goes into the
    // set.
    tapped.erase(tapped.begin());
    auto pins = tapped;
    std::ranges::sort(pins);
    EXPECT_EQ(pins,
              (std::vector<std::string>{"PinStage10/Pin1", "PinStage10/Pin2", "PinStage10/Pin3", "PinStage10/Pin4"}))
        << play.name;
    (play.everyPinFast ? fastOrders : slowOrders).insert(tapped);
  }
  // 48 plays filling two sets of 24 leaves no room for an order played twice at one pace.
  EXPECT_EQ(fastOrders.size(), 24U);
  EXPECT_EQ(slowOrders, fastOrders);
}

// The stage asks twice and offers four answers, so there are four plays that repeat one answer.
// The plays beyond those four are the mixed ones, and none may tap the same pair as another.
TEST(NaivePlays, AnswersAreTheSameChoiceEveryTimeAndAFewAtRandomWhenTheSolutionAnswers) {
  const auto plays = PlaysOf("Chat", 2);
  const auto solution = StageSolution::For("Chat", 2);
  ASSERT_NE(solution, nullptr);
  std::set<std::vector<std::string>> seen;
  int always = 0;
  for (const auto& play : plays) {
    const auto tapped = Tapped(play);
    ASSERT_EQ(tapped.size(), 2U) << play.name;  // the stage asks twice
    EXPECT_TRUE(seen.insert(tapped).second) << "played twice: " << play.name;
    // rfind from position 0 is a test for the prefix, so both the name and the taps must say the
    // answer was repeated.
    if (tapped[0] == tapped[1] && play.name.rfind("always ", 0) == 0) ++always;
    // Equal length lets the loop compare step by step: where a play waits, it waits exactly as the
    // solution does at that index, so the naive answers keep the solution's timing.
    ASSERT_EQ(play.steps.size(), solution->solution.steps.size()) << play.name;
    for (size_t i = 0; i < play.steps.size(); ++i) {
      if (play.steps[i].value("do", "") == "wait") {
        EXPECT_EQ(play.steps[i], solution->solution.steps[i]) << play.name;
      }
    }
  }
  EXPECT_EQ(always, 4);  // four answers
  EXPECT_GT(plays.size(), 4U);
}

// Five taps are four digits and then Enter, which must come last.
TEST(NaivePlays, ACodeIsTypedFromHabitAtTheCodesLengthAndEnterFollows) {
  const auto plays = PlaysOf("MealsPayment", 3);
  std::set<std::string> names;
  for (const auto& play : plays) {
    names.insert(play.name);
    const auto tapped = Tapped(play);
    ASSERT_EQ(tapped.size(), 5U) << play.name;
    EXPECT_EQ(tapped.back(), "Terminal/Enter") << play.name;
  }
  for (const char* entry : {"types 1111", "types 9999", "types 1234", "types 9876"})
    EXPECT_TRUE(names.contains(entry)) << entry;
  EXPECT_FALSE(names.contains("types 0000"));  // the keypad has no 0
}

TEST(NaivePlays, EveryCarIsSlidFirstEachWayAndThenTheCoupleDrivesOut) {
  const auto plays = PlaysOf("ExitParking", 2);
  ASSERT_FALSE(plays.empty());
  // The first play serves as the reference for the others. The loop visits it first, so its size
  // is asserted before last[last.size() - 2] is read.
  const auto& last = plays.front().steps;
  for (const auto& play : plays) {
    ASSERT_GE(play.steps.size(), 2U) << play.name;
    EXPECT_EQ(play.steps[play.steps.size() - 2], last[last.size() - 2]) << play.name;
  }
  // Plays named for the car slid first must come in fours: 8 would pass, 6 would not.
  EXPECT_EQ(std::ranges::count_if(plays, [](const NaivePlay& p) { return p.name.ends_with(" first"); }) % 4, 0);
}

// The same three stages are explored with one job and with three. Shares are matched by index, so
// they must come back in the order of the stages asked for, whichever worker ends first, and the
// lists of clearing plays must agree in order too.
TEST(NaivePlayExplorer, WorkerProcessesFindWhatOnePlayAfterAnotherFinds) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  const std::vector<App::NaiveStage> stages{{"MealsPayment", 1}, {"Pin", 4}, {"Vendor", 2}};
  const auto alone = NaivePlayExplorer::Explore(stages, 1);
  const auto shared = NaivePlayExplorer::Explore(stages, 3);
  ASSERT_EQ(alone.size(), 3U);
  ASSERT_EQ(shared.size(), 3U);
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i].problem, "");
    EXPECT_EQ(alone[i].plays, shared[i].plays);
    EXPECT_EQ(alone[i].clearing, shared[i].clearing) << alone[i].scene;
    EXPECT_EQ(alone[i].clearingFast, shared[i].clearingFast) << alone[i].scene;
  }
  // The first payment's code is 1234: typing the keys in a row pays; nothing else does.
  EXPECT_EQ(alone[0].clearing, std::vector<std::string>{"types 1234"});
  // Choosing each drink once: exactly one is the right one.
  EXPECT_EQ(alone[2].Clears(), 1);
}

// The shares are filled in by hand, so only the rule is tested and no stage is played. A quarter
// exactly is allowed: 3 of 12 passes, 4 of 12 is broken. One clear in 48 is far below that, so at
// stage 9 of 13 it is the fast clear alone that breaks the rule.
TEST(NaiveRules, TheFifthStageOnAllowsOneNaiveClearInFourAndTheLastPinThirdNoFastClear) {
  struct Case {
    int stage;
    int plays;
    std::vector<std::string> clearing;
    std::vector<std::string> fast;
    bool broken;
  };
  const std::vector<Case> cases = {
      {4, 4, {"a", "b", "c"}, {}, false},   // before the fifth stage anything goes
      {5, 4, {"a"}, {}, false},             // one in four
      {5, 4, {"a", "b"}, {}, true},         // two in four
      {6, 12, {"a", "b", "c"}, {}, false},  // three in twelve
      {6, 12, {"a", "b", "c", "d"}, {}, true},
      {8, 48, {"a"}, {"a"}, false},  // a fast clear before the last third of 13
      {9, 48, {"a"}, {"a"}, true},   // and in it
      {13, 48, {}, {}, false},
  };
  for (const auto& c : cases) {
    NaiveShare share;
    share.scene = "Pin";
    share.stage = c.stage;
    share.plays = c.plays;
    share.clearing = c.clearing;
    share.clearingFast = c.fast;
    // 13 is the scene's number of stages, from which the last third is reckoned: stage 8 falls
    // before it, stage 9 within it.
    EXPECT_EQ(NaiveRules::Broken(share, 13).has_value(), c.broken)
        << "stage " << c.stage << ", " << c.clearing.size() << " of " << c.plays;
  }
  // A problem breaks the rules at any stage number: this is stage 1, although the first case above
  // shows three clears in four passing before the fifth stage.
  NaiveShare unplayable;
  unplayable.stage = 1;
  unplayable.problem = "no naive play was found in the stage";
  EXPECT_TRUE(NaiveRules::Broken(unplayable, 13).has_value());
}

// The refusals cover an unknown scene, a stage past the last, a stage that is no number and one
// argument too many. Each must exit with 2 and put its message on the error stream.
TEST(NaivePlaysCommand, PrintsAShareForEachStageAndRefusesWhatItCannotPlay) {
  const auto played = RunVelmora({"naive-plays", "Vendor", "2"});
  EXPECT_EQ(played.exitCode, 0) << played.out << played.err;
  EXPECT_NE(played.out.find("Vendor"), std::string::npos) << played.out;
  EXPECT_NE(played.out.find("33%"), std::string::npos) << played.out;  // one drink of three
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"naive-plays", "Nowhere"}, std::vector<std::string>{"naive-plays", "Pin", "99"},
        std::vector<std::string>{"naive-plays", "Pin", "x"},
        std::vector<std::string>{"naive-plays", "Pin", "1", "2"}}) {
    const auto refused = RunVelmora(args);
    EXPECT_EQ(refused.exitCode, 2) << args[1] << refused.out;
    EXPECT_NE(refused.err.find("velmora: "), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace Velmora::Tests
