// The tutorial guides over the guide mask: a step shows its rectangle (and
// the hand, when delayed) with a hole in the mask; only one mask at a time;
// the background highlight uses steps 1 and 2; the second guide asks the
// first for it.
#include "game/room/GuidManager.h"

#include <gtest/gtest.h>

#include "game/room/GuidAkManager.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using Engine::RectTransform;
using Room::GuidAkManager;
using Room::GuidManager;

// Checks two tutorial guides that share one guide mask. SetUp builds a canvas with the mask, a
// guide with five hidden steps and a hidden hand, and runs one frame so that the guide has started
// before a test uses it. The tests then show, delay or hide steps and read the outcome in three
// places: which step objects are active, which rectangles the mask leaves open, and whether the
// hand is up. A mask that is already up keeps its targets, so a test that wants new ones calls
// Hide() first.
class GuidManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    Engine::Canvas& canvas = MakeCanvas(*world);
    RectTransform& maskRect = MakeRect(*world, canvas.GetTransform(), "Mask", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}});
    mask = &AddTo<Engine::GuideMask>(maskRect);
    RectTransform& guideRoot = MakeRect(*world, canvas.GetTransform(), "Guide");
    guide = &AddTo<GuidManager>(guideRoot);
    guide->guideMask = mask;
    for (int i = 0; i < 5; ++i) {
      // The steps are 100 high and 150 apart, at heights -300, -150, 0, 150 and 300, so no two of
      // them overlap.
      RectTransform& step = MakeRect(*world, guideRoot.GetTransform(), "Step" + std::to_string(i),
                                     {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 100}, {0, 150.0F * i - 300}});
      step.GetGameObject().SetActive(false);
      steps.push_back(&step);
      guide->guid.emplace_back(&step);
    }
    finger = world->CreateGameObject("Finger", &guideRoot.GetTransform());
    finger->SetActive(false);
    guide->Finger = finger;
    Frames(1);
  }
  std::vector<int> ShownSteps() const {
    std::vector<int> shown;
    // Reads each step's own active flag, so the state of the parent guide does not affect the
    // result.
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i]->GetGameObject().ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  std::vector<RectTransform*> Targets() const {
    std::vector<RectTransform*> targets;
    for (const auto& t : mask->targets) targets.push_back(t.Get());
    return targets;
  }

  Engine::GuideMask* mask = nullptr;
  GuidManager* guide = nullptr;
  std::vector<RectTransform*> steps;
  Engine::GameObject* finger = nullptr;
};

TEST_F(GuidManagerTest, DelayShowWaitsThreeSecondsBeforeStepFourAndAMomentBeforeOthersThenShowsTheHand) {
  struct Case {
    int step;
    float tooEarly;
    float delay;
  };
  for (const Case& c : {Case{4, 2.9F, 3.0F}, Case{2, 0.0F, 0.05F}}) {
    SCOPED_TRACE(c.step);
    // Both cases use the same guide. Without this the mask from step 4 would still be up and keep
    // its target when step 2 is shown; the hand is reset separately.
    guide->Hide();
    finger->SetActive(false);
    guide->DelayShow(c.step);
    Frames(1);
    // For step 2 this adds no time, so the single frame before it is the whole early check.
    Seconds(c.tooEarly);
    EXPECT_TRUE(ShownSteps().empty());
    EXPECT_FALSE(finger->ActiveSelf());
    // Waits for the rest of the delay and a little more: for step 4 that is 3.0 - 2.9 + 0.02 =
    // 0.12 s.
    Seconds(c.delay - c.tooEarly + 0.02F);
    EXPECT_EQ(ShownSteps(), std::vector<int>{c.step});
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_TRUE(guide->isShow);
    EXPECT_EQ(guide->currentIndex, c.step);
    EXPECT_TRUE(mask->IsShowing());
    EXPECT_EQ(Targets(), std::vector<RectTransform*>{steps[static_cast<size_t>(c.step)]});
  }
}

TEST_F(GuidManagerTest, ADisplayedStepKeepsAMaskThatIsAlreadyUpAndHideTakesEverythingDown) {
  guide->Display(1);
  EXPECT_EQ(Targets(), std::vector<RectTransform*>{steps[1]});
  // The shown step changes from 1 to 3, but the hole in the mask stays on step 1.
  guide->Display(3);
  EXPECT_EQ(ShownSteps(), std::vector<int>{3});
  EXPECT_EQ(Targets(), std::vector<RectTransform*>{steps[1]}) << "the mask already up stays as it is";
  guide->Hide();
  EXPECT_FALSE(guide->isShow);
  EXPECT_TRUE(ShownSteps().empty());
  EXPECT_FALSE(mask->IsShowing());
  // A step outside the guide shows nothing.
  guide->Display(7);
  EXPECT_FALSE(guide->isShow);
  EXPECT_FALSE(mask->IsShowing());
}

TEST_F(GuidManagerTest, GuidBgHighlightsStepsOneAndTwoWithoutTheHandAndChangesNothingWhileAMaskIsUp) {
  finger->SetActive(true);
  guide->GuidBg();
  EXPECT_TRUE(guide->isShow);
  EXPECT_TRUE(mask->IsShowing());
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(Targets(), (std::vector<RectTransform*>{steps[1], steps[2]}));
  EXPECT_FALSE(finger->ActiveSelf());

  guide->Hide();
  // Puts the mask up on step 4, so the GuidBg call below has to leave the targets, the index and
  // even the hand alone.
  guide->Display(4);
  finger->SetActive(true);
  guide->GuidBg();
  EXPECT_EQ(Targets(), std::vector<RectTransform*>{steps[4]});
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_EQ(guide->currentIndex, 4);
  EXPECT_EQ(ShownSteps(), std::vector<int>{4});
}

TEST_F(GuidManagerTest, TheSecondGuideHidesAtStartShowsItsStepOverTheMainGuidesBackgroundHighlight) {
  RectTransform& akRoot = MakeRect(*world, *mask->GetTransform().Parent(), "GuideAk");
  auto& ak = AddTo<GuidAkManager>(akRoot);
  ak.guideMask = mask;
  RectTransform& akStep = MakeRect(*world, akRoot.GetTransform(), "AkStep");
  ak.guid.emplace_back(&akStep);
  EXPECT_EQ(GuidAkManager::Instance(), &ak);
  EXPECT_EQ(GuidManager::instance(), guide);
  // The second guide switches itself off in its first frame, so this has to pass before Display,
  // or the step would be hidden again.
  Frames(1);
  EXPECT_FALSE(akRoot.GetGameObject().ActiveSelf());

  ak.Display(0);
  EXPECT_TRUE(ak.isShow);
  EXPECT_EQ(GuidAkManager::currentIndex, 0);
  EXPECT_TRUE(akStep.GetGameObject().ActiveSelf());
  // The holes are the main guide's steps 1 and 2, not akStep: the second guide shows its own step
  // but takes its mask from the first.
  EXPECT_EQ(Targets(), (std::vector<RectTransform*>{steps[1], steps[2]}));
  ak.Hide();
  EXPECT_FALSE(akStep.GetGameObject().ActiveSelf());
  EXPECT_FALSE(mask->IsShowing());
}

}  // namespace
}  // namespace Velmora::Tests
