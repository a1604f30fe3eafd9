// The chat scene played headless from its shipped scene file through the game
// manager, on scripts written for each test: her typing before every line,
// the send hint, the answer buttons and their marks, the click and the haptic
// of a pick, the clear and game-over routines and their timing, the scroll
// of the list, skips, and the faults that end the level lost or leave out an
// icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/level/MessageButton.h"
#include "game/minigames/chat/ChatBalloonCreator.h"
#include "game/tables/SkinMasterPack.h"
#include "game/text/LocalizeTextMaster.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/chat/ChatTestKit.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// The texts expected below are looked up by key rather than written out, so rewording a line in
// the text table does not break these tests. The "girl: " and "boy: " prefixes must match the ones
// ChatHarness::Balloons puts on each row, because whole lists are compared.
std::string Zh(const std::string& key) { return LocalizeTextMaster::Instance()->Get(key); }
std::string HerLine(const std::string& key) { return "girl: " + Zh(key); }
std::string HisLine(const std::string& key) { return "boy: " + Zh(key); }

// Shipped keys: a line of hers, a long one, and options.
const std::string kHi = "CHAT_01_01_1";
const std::string kLong = "CHAT_06_08_1";
const std::string kA = "CHAT_01_02_1";
const std::string kB = "CHAT_01_02_2";
const std::string kC = "CHAT_02_01_3";
const std::string kD = "CHAT_03_05_4";

// Every test gets a fresh fixture and starts its own scene through Play, which also sets the
// `scene` pointer the helpers read. None of the helpers may be called before Play.
class ChatSceneTest : public ::testing::Test, protected ChatHarness {
 protected:
  // History keeping is a static switch of the event log, so it would outlast the test if it were
  // left on.
  void TearDown() override { Engine::EventLog::SetKeepHistory(false); }
  // Without a balloon of hers this is false as well, so a false result alone does not prove that
  // the hearts were shown and then went. Tests of their end therefore expect true first. AngerOn
  // works the same way.
  bool HeartOn() {
    auto* balloon = scene->LastGirlBalloon();
    return balloon != nullptr && balloon->heartEffect.Get() != nullptr && balloon->heartEffect->ActiveSelf();
  }
  bool AngerOn() {
    auto* balloon = scene->LastGirlBalloon();
    return balloon != nullptr && balloon->angryEffeft.Get() != nullptr && balloon->angryEffeft->ActiveSelf();
  }
};

TEST_F(ChatSceneTest, HerLineComesAfterOneAndAHalfSecondsOfTypingAndTheHintAtHalfASecond) {
  // An item of hers lists one reply per answer, in the order of the options. Here kA leads to
  // CLEAR and kB to MISS.
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  Until(0.1F);
  EXPECT_TRUE(Shown("Canvas/Phone/Screen/Typing"));
  EXPECT_FALSE(Shown(std::string(kAnswers) + "/TapToSend"));
  Until(0.6F);
  EXPECT_TRUE(Shown(std::string(kAnswers) + "/TapToSend")) << "shown during her opening line: the index is still 0";
  // The checks at 1.4 and 1.6 s bracket the one and a half seconds of typing, so the test does not
  // depend on the exact frame on which the line appears.
  Until(1.4F);
  EXPECT_TRUE(Shown("Canvas/Phone/Screen/Typing"));
  EXPECT_THAT(Balloons(), ::testing::IsEmpty());
  Until(1.6F);
  EXPECT_FALSE(Shown("Canvas/Phone/Screen/Typing"));
  EXPECT_EQ(Balloons(), std::vector<std::string>{HerLine(kHi)});
  EXPECT_TRUE(scene->IsChoiceOpen());
  Tap(0);
  EXPECT_FALSE(Shown(std::string(kAnswers) + "/TapToSend")) << "a pick hides the hint";
}

TEST_F(ChatSceneTest, AnEarlyPickAtAnOpeningChoiceKeepsTheHintAway) {
  struct Case {
    const char* name;
    float pickAt;  // < 0: no pick
    bool hint;
  };
  for (const Case& c : {Case{"picked at 0.2 s", 0.2F, false}, Case{"no pick", -1.0F, true}}) {
    // The pick at 0.2 s comes before the hint is due at half a second. Looking at 0.7 s catches a
    // hint that still appears although the choice has been answered.
    Play({Him({kA, kB}), Her({kHi, kHi}), Him({kA}), Her({"CLEAR"})});
    if (c.pickAt >= 0.0F) {
      Until(c.pickAt);
      Tap(1);
    }
    Until(0.7F);
    EXPECT_EQ(Shown(std::string(kAnswers) + "/TapToSend"), c.hint) << c.name;
  }
}

TEST_F(ChatSceneTest, AChoiceShowsOneButtonPerOptionAndHidesTheRestBlank) {
  const std::vector<std::string> options = {kA, kB, kC, kD};
  for (size_t count = 1; count <= 4; ++count) {
    const std::vector<std::string> shown(options.begin(), options.begin() + static_cast<long>(count));
    Play({Him(shown), Her({"CLEAR"})});
    // His opening choice has no typing before it, so a single frame is enough for the buttons to
    // be set.
    Frames(1);
    for (int j = 0; j < 4; ++j) {
      auto& label = *Find(Answer(j) + "/Face/Label").GetComponent<Engine::Text>();
      EXPECT_EQ(Shown(Answer(j)), j < static_cast<int>(count)) << count << " options, button " << j;
      // The text is checked on hidden buttons too: with two options, buttons 2 and 3 must be blank
      // as well as out of sight.
      EXPECT_EQ(label.GetText(), j < static_cast<int>(count) ? Zh(options[static_cast<size_t>(j)]) : "")
          << count << " options, button " << j;
      EXPECT_FALSE(Shown(Answer(j) + "/Good"));
      EXPECT_FALSE(Shown(Answer(j) + "/Bad"));
    }
  }
}

TEST_F(ChatSceneTest, APickIsSentAsHisBalloonMarkedByHowSheWillTakeItWithOneClickAndOneHaptic) {
  struct Case {
    const char* name;
    int pick;
    bool good;
  };
  for (const Case& c : {Case{"the good answer", 0, true}, Case{"the bad answer", 2, false}}) {
    // Her first replies are the same for each option, so the marks can only come from the item
    // after them, where options 0 and 1 lead to CLEAR and option 2 to MISS.
    Play({Him({kA, kB, kC}), Her({kHi, kHi, kHi}), Her({"CLEAR", "CLEAR", "MISS"})});
    // Haptics and clicks are compared with their counts before the pick, so anything played while
    // the scene started is left out.
    const size_t hapticsBefore = platform.bridge->Script().Played().size();
    const int clicksBefore = Clicks();
    Until(0.7F);
    Tap(c.pick);
    // Tap runs only one frame and her reply still has to be typed, so his balloon stands alone in
    // the list.
    EXPECT_EQ(Balloons(), std::vector<std::string>{HisLine(std::vector{kA, kB, kC}[static_cast<size_t>(c.pick)])})
        << c.name;
    for (int j = 0; j < 3; ++j) {
      // The buttons not picked get the opposite of the picked one's mark, not a mark of their own.
      // After pick 0, button 1 shows Bad although its option also leads to CLEAR.
      const bool markedGood = j == c.pick ? c.good : !c.good;
      EXPECT_EQ(Shown(Answer(j) + "/Good"), markedGood) << c.name << ", button " << j;
      EXPECT_EQ(Shown(Answer(j) + "/Bad"), !markedGood) << c.name << ", button " << j;
      EXPECT_FALSE(Find(Answer(j)).GetComponent<Engine::Button>()->IsInteractable()) << c.name;
    }
    const auto& haptics = platform.bridge->Script().Played();
    EXPECT_EQ(std::vector(haptics.begin() + static_cast<long>(hapticsBefore), haptics.end()),
              std::vector{Platform::HapticKind::MediumImpact})
        << c.name;
    EXPECT_EQ(Clicks() - clicksBefore, 1) << c.name;
  }
}

TEST_F(ChatSceneTest, APickWithAShorterReplyListGetsHerFirstReply) {
  Play({Him({kA, kB, kC}), Her({kHi}), Him({kA}), Her({"CLEAR"})});
  Until(0.5F);
  // Option 2 has no entry of its own in her list of one reply, so she falls back to entry 0.
  Tap(2);
  Seconds(1.6F);
  EXPECT_EQ(Balloons(), (std::vector<std::string>{HisLine(kC), HerLine(kHi)}));
}

TEST_F(ChatSceneTest, ClearShowsTheResultAfterOnePointSevenSecondsAndHerHeartsForTwo) {
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  Until(1.7F);
  Tap(0);
  // The time is read after Tap has run its frame. The end routine may have begun slightly earlier,
  // which the tenth of a second on either side of each check allows for.
  const float cleared = Now();
  EXPECT_TRUE(HeartOn());
  EXPECT_FALSE(Shown("Interface/Skip")) << "the in-game buttons go with the clear";
  Until(cleared + 1.6F);
  EXPECT_FALSE(Shown("Interface/Result"));
  Until(cleared + 1.8F);
  EXPECT_TRUE(Shown("Interface/Result"));
  // The hearts outlast the arrival of the result: at 1.8 s both are on screen, and at 2.1 s only
  // the result is.
  EXPECT_TRUE(HeartOn());
  Until(cleared + 2.1F);
  EXPECT_FALSE(HeartOn());
  EXPECT_FALSE(Shown("Interface/GameOver"));
}

TEST_F(ChatSceneTest, MissShowsHerAngerForTwoSecondsThenTheGameOverPanel) {
  Play({Her({kHi}), Him({kA, kB}), Her({"CLEAR", "MISS"})});
  Until(1.7F);
  Tap(1);
  const float lost = Now();
  EXPECT_TRUE(AngerOn());
  EXPECT_FALSE(Shown("Interface/Skip"));
  // Just before two seconds the anger is still on and the panel is not; just after, they have
  // changed places.
  Until(lost + 1.9F);
  EXPECT_FALSE(Shown("Interface/GameOver"));
  EXPECT_TRUE(AngerOn());
  Until(lost + 2.1F);
  EXPECT_TRUE(Shown("Interface/GameOver"));
  EXPECT_FALSE(AngerOn());
  EXPECT_FALSE(Shown("Interface/Result"));
}

TEST_F(ChatSceneTest, AMarkerRightAfterAnOpeningChoiceEndsTheLevelWithoutHerBalloon) {
  for (const int pick : {0, 1}) {
    Play({Him({kA, kB}), Her({"CLEAR", "MISS"})});
    Until(0.6F);
    Tap(pick);
    // No line of hers came before the marker, so the end routines have no balloon to put hearts or
    // anger on and must still finish.
    EXPECT_EQ(scene->LastGirlBalloon(), nullptr);
    // Long enough for either ending: the result comes after 1.7 s, the game-over panel after 2 s.
    Seconds(2.2F);
    EXPECT_EQ(Shown("Interface/Result"), pick == 0) << pick;
    EXPECT_EQ(Shown("Interface/GameOver"), pick == 1) << pick;
  }
}

TEST_F(ChatSceneTest, AScriptThatCannotBeReadEndsInALossNamingStageAndItem) {
  struct Case {
    const char* name;
    std::vector<json> script;
    const char* logged;
  };
  // Items are counted from 0. The first script has items 0 and 1, so the answer leads to a missing
  // item 2; in the second, item 1 exists but holds no reply to choose from.
  const std::vector<Case> cases = {
      {"runs past its end", {Her({kHi}), Him({kA, kB})}, "chat stage 2: item 2"},
      {"a turn of hers with no lines", {Him({kA, kB}), Her({})}, "chat stage 2: item 1"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps a message of the first script from satisfying the second.
    LogCapture log;
    // Playing stage 2 shows that the logged number is that of the stage being played and not a
    // fixed 1.
    Play(c.script, 2);
    Until(1.6F);
    if (scene->IsChoiceOpen()) Tap(1);
    Seconds(2.3F);
    EXPECT_TRUE(Shown("Interface/GameOver")) << c.name;
    EXPECT_FALSE(Shown("Interface/Result")) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_EQ(scene->StageFacts()["broken"], true) << c.name;
  }
}

TEST_F(ChatSceneTest, TapsCountOnlyWhileAChoiceWaits) {
  // The buttons stand in the scene as placed, pressable, while she types her opening line.
  Play({Her({kHi}), Him({kA, kB}), Her({kHi}), Her({"CLEAR"})});
  Until(0.5F);
  // The button must be pressable here, or the ignored tap would prove nothing about the scene's
  // own check.
  ASSERT_TRUE(Find(Answer(0)).GetComponent<Engine::Button>()->IsInteractable());
  Tap(0);
  EXPECT_EQ(scene->MessageIndex(), 0);
  EXPECT_THAT(Balloons(), ::testing::IsEmpty());
  Until(1.7F);
  Tap(1);
  Tap(0);  // a second tap on the same choice
  // The first tap takes the index from the choice at 1 to her reply at 2. The second changes
  // nothing, so only kB is sent.
  EXPECT_EQ(scene->MessageIndex(), 2);
  EXPECT_EQ(Balloons(), (std::vector<std::string>{HerLine(kHi), HisLine(kB)}));
}

TEST_F(ChatSceneTest, ASkipEndsTheConversationOnce) {
  struct Case {
    const char* name;
    float at;  // when the skip is earned
  };
  for (const Case& c : {Case{"during her typing", 0.8F}, Case{"while the answers wait", 1.8F}}) {
    // Option 1 leads to MISS, so a tap that still counted after the skip would show up as a loss.
    Play({Her({kHi}), Him({kA, kB}), Her({kHi, "MISS"}), Her({"CLEAR"})});
    Until(c.at);
    const auto before = Balloons();
    EarnSkip();
    EXPECT_FALSE(Shown("Canvas/Phone/Screen/Typing")) << c.name;
    Tap(1);
    // Three seconds outlast her typing and both end routines, so anything the skip failed to stop
    // would have appeared by now.
    Seconds(3.0F);
    EXPECT_EQ(Balloons(), before) << c.name << ": no line and no answer after the skip";
    EXPECT_FALSE(Shown(std::string(kAnswers) + "/TapToSend")) << c.name;
    EXPECT_TRUE(Shown("Interface/Result")) << c.name;
    EXPECT_FALSE(Shown("Interface/GameOver")) << c.name;
    EXPECT_TRUE(scene->IsOver());
  }
}

TEST_F(ChatSceneTest, TheListScrollsSoThatTheNewestBalloonStaysInView) {
  struct Case {
    float content, viewport, y;
  };
  // The offset is the content's height beyond the viewport and never below 0: 1000 - 820 = 180,
  // while 300 in 820 stays at 0.
  for (const Case& c : {Case{300, 820, 0}, Case{820, 820, 0}, Case{1000, 820, 180}})
    EXPECT_FLOAT_EQ(Game::Chat::ChatBalloonCreator::ScrollY(c.content, c.viewport), c.y);

  std::vector<json> script;
  for (int i = 0; i < 4; ++i) {
    script.push_back(Her({kLong}));
    script.push_back(Him({kA}));
  }
  script.push_back(Her({"CLEAR"}));
  Play(script);
  auto& content = Engine::RectTransform::Of(Find(kContent));
  auto& viewport = Engine::RectTransform::Of(Find("Canvas/Phone/Screen/Viewport"));
  bool outgrew = false;
  for (int turn = 0; turn < 4; ++turn) {
    Seconds(1.6F);
    Tap(0);
    Frames(3);
    const float overflow = content.Size().y - viewport.Size().y;
    EXPECT_NEAR(content.AnchoredPosition().y, std::max(overflow, 0.0F), 0.5F) << turn;
    // While the list still fits, the expected offset is just 0. Remembering whether it ever
    // overflowed makes sure the scrolling itself was tested.
    outgrew = outgrew || overflow > 0.0F;
    const auto* newest = content.GetTransform().Children().back();
    const Engine::Rect shown = viewport.CanvasRect();
    const Engine::Rect last = Engine::RectTransform::Of(newest->GetGameObject()).CanvasRect();
    EXPECT_GE(last.y, shown.y - 0.5F) << turn;
    EXPECT_LE(last.YMax(), shown.YMax() + 0.5F) << turn;
  }
  EXPECT_TRUE(outgrew) << "the list grew past its viewport";
}

TEST_F(ChatSceneTest, HerLongLineWrapsInsideHerBalloon) {
  Play({Her({kLong}), Him({kA}), Her({"CLEAR"})});
  Until(1.7F);
  auto* balloon = scene->LastGirlBalloon();
  ASSERT_NE(balloon, nullptr);
  Frames(3);
  auto& bubble = Engine::RectTransform::Of(
      Find(kContent).GetTransform().Children().back()->Find("Balloon/Bubble")->GetGameObject());
  EXPECT_LE(bubble.Size().x, balloon->messageBalloon->MaxWidth() + 0.5F);
  // A short line would also keep within the maximum width; more than one line of text shows that
  // it really wrapped.
  EXPECT_GT(balloon->messageBalloon->label->LineCount(), 1);
}

TEST_F(ChatSceneTest, ACurrentSkinMissingFromTheSkinTableLeavesTheIconsEmpty) {
  // The skins are set through the hook because the header icon is already checked right after the
  // scene has loaded.
  Play({Her({kHi}), Him({kA}), Her({"CLEAR"})}, 1, [] {
    SaveData::SetGirlSkin("no_such_girl");
    SaveData::SetBoySkin("no_such_boy");
  });
  EXPECT_EQ(Find("Canvas/Phone/Screen/Header/Icon").GetComponent<Engine::Image>()->PictureName(), "");
  Until(1.7F);
  Tap(0);
  for (Engine::Transform* row : Find(kContent).GetTransform().Children())
    EXPECT_EQ(row->Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->PictureName(), "");
  // The missing icons must not stop the game: the level still reaches its result.
  Seconds(2.0F);
  EXPECT_TRUE(Shown("Interface/Result"));
}

TEST_F(ChatSceneTest, TheIconsAreTheCurrentSkins) {
  Play({Her({kHi}), Him({kA}), Her({"CLEAR"})});
  const SkinData* girl = SkinMasterPack::Get()->GetCurrentGirlSkin();
  const SkinData* boy = SkinMasterPack::Get()->GetCurrentBoySkin();
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(boy, nullptr);
  EXPECT_EQ(Find("Canvas/Phone/Screen/Header/Icon").GetComponent<Engine::Image>()->PictureName(), girl->icon.name);
  Until(1.7F);
  Tap(0);
  const auto& rows = Find(kContent).GetTransform().Children();
  // CLEAR adds no balloon, so the list holds exactly her line and then his answer.
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0]->Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->PictureName(), girl->icon.name);
  EXPECT_EQ(rows[1]->Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->PictureName(), boy->icon.name);
}

}  // namespace
}  // namespace Velmora::Tests
