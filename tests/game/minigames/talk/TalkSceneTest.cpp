// The talk scene played headless from its shipped scene file through the game
// manager, on scripts written for each test: the pause before every item, her
// balloon refilled and re-shown (narrow again after a long line), the answer
// buttons hidden at wake, the seated boy, the clear and game-over routines
// with her face and effects, skips, and the faults that end the level lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/characters/FaceController.h"
#include "game/minigames/talk/TalkScene.h"
#include "game/text/LocalizeTextMaster.h"
#include "tests/common/LogCapture.h"
#include "tests/game/flow/ConversationHarness.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// The outer object is the one shown, hidden and scaled by the appearance. The bubble inside it is
// the one whose width follows the text, so size checks read kBubble and scale checks read
// kBalloon.
constexpr const char* kBalloon = "Canvas/Balloon";
constexpr const char* kBubble = "Canvas/Balloon/Bubble";

const std::string kHi = "TALK_01_01_1";
// The width test needs this text to wrap at the balloon's maximum width and kShort to fit on one
// line within 60 percent of it. Rewording either one can break that test.
const std::string kLong = "CHAT_06_08_1";
const std::string kShort = "CHAT_03_03_1";
const std::string kA = "TALK_01_02_1";
const std::string kB = "TALK_01_02_2";
const std::string kC = "TALK_02_01_3";

std::string Zh(const std::string& key) { return LocalizeTextMaster::Instance()->Get(key); }

class TalkSceneTest : public ::testing::Test, protected ConversationHarness {
 protected:
  // The history flag is static and outlives the fixture, so it is switched off after each test.
  void TearDown() override { Engine::EventLog::SetKeepHistory(false); }

  // The script is repeated in every row up to the requested stage, so stage 3 gets a table of
  // three identical rows. Playing again within a test replaces the scene pointer, and objects
  // found before that belong to the earlier play.
  Game::Talk::TalkScene& Play(const std::vector<json>& script, int stage = 1) {
    json rows = json::array();
    for (int i = 0; i < stage; ++i) rows.push_back({{"background", "TalkSet01"}, {"messages", script}});
    scene = &Start<Game::Talk::TalkScene>("Talk", "TalkStageMaster", "Velmora.Game.Talk.StageMaster", rows, stage, {});
    return *scene;
  }
  // Indexes count from 0 as in the scripts, while the scene objects count from 1: Answer(0) is
  // Canvas/Answers/Answer1.
  std::string Answer(int i) const { return "Canvas/Answers/Answer" + std::to_string(i + 1); }
  // The click goes straight to the button component without asking whether it is shown, which lets
  // a test press a hidden answer. One frame then runs so the scene can react.
  void Tap(int i) {
    Find(Answer(i)).GetComponent<Engine::Button>()->Click();
    Frames(1);
  }
  std::string Said() { return Find(std::string(kBubble) + "/Text").GetComponent<Engine::Text>()->GetText(); }
  bool AnyAnswerShown() {
    for (int i = 0; i < 4; ++i)
      if (Shown(Answer(i))) return true;
    return false;
  }
  Game::Talk::TalkScene* scene = nullptr;
};

TEST_F(TalkSceneTest, TheAnswersAreHiddenAtWakeAndEveryItemWaitsASecond) {
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  EXPECT_FALSE(AnyAnswerShown());
  EXPECT_FALSE(Shown(kBalloon));
  // With a one-second pause before each item, her line is due at 1 s and the choice at 2 s. Each
  // moment is bracketed by a check 0.1 s before it and another 0.1 s after.
  Until(0.9F);
  EXPECT_FALSE(Shown(kBalloon));
  Until(1.1F);
  EXPECT_TRUE(Shown(kBalloon));
  EXPECT_EQ(Said(), Zh(kHi));
  EXPECT_FALSE(AnyAnswerShown()) << "her line waits a second before the choice";
  Until(1.9F);
  EXPECT_FALSE(AnyAnswerShown());
  Until(2.1F);
  EXPECT_TRUE(Shown(Answer(0)));
  EXPECT_TRUE(Shown(Answer(1)));
  EXPECT_FALSE(Shown(Answer(2)));
  // Two answers leave the third button hidden, and its label must be empty too.
  EXPECT_EQ(Find(Answer(2) + "/Face/Label").GetComponent<Engine::Text>()->GetText(), "");
}

TEST_F(TalkSceneTest, TwoLinesOfHersInARowComeASecondApartEachReplayingTheBalloon) {
  Play({Her({kLong}), Her({kShort}), Him({kA}), Her({"CLEAR"})});
  auto& balloon = Find(kBalloon);
  Until(1.1F);
  ASSERT_EQ(Said(), Zh(kLong));
  // Twenty frames let the appearance finish and the layout settle, so the width and scale are read
  // at rest.
  Frames(20);
  const float longWidth = Engine::RectTransform::Of(Find(kBubble)).Size().x;
  const float maxWidth = scene->messageBalloon->MaxWidth();
  EXPECT_NEAR(longWidth, maxWidth, 0.5F) << "the long line wraps at the balloon's width";
  EXPECT_GT(Find(std::string(kBubble) + "/Text").GetComponent<Engine::Text>()->LineCount(), 1);
  EXPECT_NEAR(balloon.GetTransform().LocalScale().x, 1.0F, 1e-3F) << "its appearance has played";
  Until(1.9F);
  EXPECT_EQ(Said(), Zh(kLong));
  // This moment is just after the second line is due at 2 s, while the appearance is still
  // running. Later on the scale would be back at 1 and could not show that it had replayed.
  Until(2.05F);
  EXPECT_EQ(Said(), Zh(kShort));
  EXPECT_LT(balloon.GetTransform().LocalScale().x, 0.9F) << "shown again, the balloon plays its appearance again";
  Frames(20);
  EXPECT_LT(Engine::RectTransform::Of(Find(kBubble)).Size().x, maxWidth * 0.6F) << "narrow again for a short line";
  EXPECT_EQ(Find(std::string(kBubble) + "/Text").GetComponent<Engine::Text>()->LineCount(), 1);
}

TEST_F(TalkSceneTest, APickMarksTheButtonsWithOneClickAndOneHapticAndIsNotShownAsALine) {
  // Her closing item holds one outcome per answer in the same order, so answer 1 is the miss and
  // answers 0 and 2 are clears. After the pick every answer is marked, not just the one tapped.
  Play({Him({kA, kB, kC}), Her({"CLEAR", "MISS", "CLEAR"})});
  Until(1.1F);
  // Both counts run on from whatever came before, so they are read ahead of the tap and compared
  // as differences.
  const size_t haptics = platform.bridge->Script().Played().size();
  const int clicks = Clicks();
  Tap(1);
  EXPECT_EQ(Clicks(), clicks + 1);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(Shown(Answer(j) + "/Good"), j != 1) << j;
    EXPECT_EQ(Shown(Answer(j) + "/Bad"), j == 1) << j;
  }
  EXPECT_EQ(platform.bridge->Script().Played().size(), haptics + 1);
  EXPECT_EQ(platform.bridge->Script().Played().back(), Platform::HapticKind::MediumImpact);
  EXPECT_FALSE(Shown(kBalloon)) << "his answer is not said in her balloon";
  // Answer 0 would be a clear, so a second tap that got through would change the recorded pick.
  Tap(0);
  EXPECT_EQ(scene->SelectIndex(), 1) << "one pick per choice";
}

TEST_F(TalkSceneTest, ClearSmilesWithHeartsThenShowsTheResultAfterOnePointSevenSeconds) {
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  Until(2.1F);
  Tap(0);
  // The time is read after the tap's own frame. The 1.7 s delay is bracketed at 1.6 and 1.8 s,
  // which leaves room for that frame.
  const float cleared = Now();
  EXPECT_FALSE(Shown("Interface/Skip"));
  EXPECT_TRUE(Shown("Girl/Hearts"));
  EXPECT_FALSE(Shown("Girl/Anger"));
  Until(cleared + 1.6F);
  EXPECT_FALSE(Shown("Interface/Result"));
  EXPECT_TRUE(Shown(kBalloon)) << "her line stays while she smiles";
  Until(cleared + 1.8F);
  EXPECT_TRUE(Shown("Interface/Result"));
  EXPECT_FALSE(Shown(kBalloon));
  EXPECT_FALSE(AnyAnswerShown());
}

TEST_F(TalkSceneTest, MissIsUpsetWithAngerThenShowsThePanelAfterOnePointSevenSeconds) {
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  Until(2.1F);
  Tap(1);
  const float lost = Now();
  EXPECT_TRUE(Shown("Girl/Anger"));
  EXPECT_FALSE(Shown("Girl/Hearts"));
  Until(lost + 1.6F);
  EXPECT_FALSE(Shown("Interface/GameOver"));
  Until(lost + 1.8F);
  EXPECT_TRUE(Shown("Interface/GameOver"));
  EXPECT_FALSE(Shown(kBalloon));
  EXPECT_FALSE(AnyAnswerShown());
  EXPECT_FALSE(Shown("Interface/Result"));
}

TEST_F(TalkSceneTest, HerFaceFollowsTheEnding) {
  // Each pick needs a fresh play, because the first one ends the talk.
  for (const int pick : {0, 1}) {
    Play({Him({kA, kB}), Her({"CLEAR", "MISS"})});
    Until(1.1F);
    Tap(pick);
    Frames(1);
    auto* face = scene->girlCtrl->GetFaceController();
    ASSERT_NE(face, nullptr);
    const int shown = static_cast<int>(pick == 0 ? Game::FaceType::Smile : Game::FaceType::Upset);
    ASSERT_GT(face->models.size(), static_cast<size_t>(shown));
    // The models are indexed by face type, and exactly the expected one may be active. Empty slots
    // are skipped.
    for (size_t m = 0; m < face->models.size(); ++m) {
      if (face->models[m].Get() != nullptr) {
        EXPECT_EQ(face->models[m]->ActiveSelf(), static_cast<int>(m) == shown) << "pick " << pick << ", face " << m;
      }
    }
  }
}

TEST_F(TalkSceneTest, TheBoySitsOnceHisSkinHasLoaded) {
  Play({Her({kHi}), Him({kA}), Her({"CLEAR"})});
  // The skin loads over the first frames, so the animator is asked for only after a few have run.
  Frames(3);
  auto* animator = scene->boyCtrl->GetAnimator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "SittingIdle");
  EXPECT_NE(scene->Background(), nullptr);
}

TEST_F(TalkSceneTest, ASkipHidesEverythingAndEndsTheTalkOnce) {
  struct Case {
    const char* name;
    float at;
  };
  // Her line comes at 1 s and the choice at 2 s, so 2.3 s falls in the open choice and 0.5 s in
  // the first pause.
  for (const Case& c : {Case{"while the answers show", 2.3F}, Case{"in the pause before her line", 0.5F}}) {
    Play({Her({kHi}), Him({kA, kB}), Her({kHi, "MISS"}), Her({"CLEAR"})});
    Until(c.at);
    EarnSkip();
    EXPECT_FALSE(AnyAnswerShown()) << c.name;
    EXPECT_FALSE(Shown(kBalloon)) << c.name;
    // Answer 1 leads to the miss in this script. Pressing its hidden button must do nothing,
    // otherwise the game-over panel would appear in place of the result.
    Tap(1);
    // Three seconds outlast both the one-second pauses and the 1.7 s ending, so a routine still
    // running after the skip would have shown something by now.
    Seconds(3.0F);
    EXPECT_FALSE(AnyAnswerShown()) << c.name << ": no choice after the skip";
    EXPECT_FALSE(Shown(kBalloon)) << c.name << ": no line after the skip";
    EXPECT_TRUE(Shown("Interface/Result")) << c.name;
    EXPECT_FALSE(Shown("Interface/GameOver")) << c.name;
  }
}

TEST_F(TalkSceneTest, AScriptThatCannotBeReadEndsInALossNamingStageAndItem) {
  struct Case {
    const char* name;
    std::vector<json> script;
    const char* logged;
  };
  // Items count from 0. The first script has items 0 and 1 and no ending, so reading on asks for
  // item 2; the second fails at its very first item.
  const std::vector<Case> cases = {
      {"runs past its end", {Him({kA, kB}), Her({kHi, kHi})}, "talk stage 3: item 2"},
      {"a turn of hers with no lines", {Her({})}, "talk stage 3: item 0"},
  };
  for (const Case& c : cases) {
    // The capture is opened per case and before the play, so a match comes from this script alone.
    LogCapture log;
    Play(c.script, 3);
    Until(1.1F);
    // Only the first script gets as far as a choice; the second is already broken by this time.
    if (scene->IsChoiceOpen()) Tap(0);
    Seconds(3.0F);
    EXPECT_TRUE(Shown("Interface/GameOver")) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_EQ(scene->StageFacts()["broken"], true) << c.name;
  }
}

}  // namespace
}  // namespace Velmora::Tests
