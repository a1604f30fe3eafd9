// The level frame and the result screens played through the real game
// manager on the tap-to-clear test level (Test.TapLevelScene): the clear and
// game-over sequences with the interstitial step, the booked clear, the
// claims and no thanks, the rewarded skip and the relation result's steps.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <random>

#include "game/result/MoneyCounter.h"
#include "game/save/DataSerializer.h"
#include "game/services/AdsName.h"
#include "game/services/OriginAdsRect.h"
#include "game/services/QuitScreen.h"
#include "game/text/TextLanguage.h"
#include "tests/game/level/TapLevelHarness.h"

namespace Velmora::Tests {
namespace {

using Platform::AdCompletion;
using Platform::AdResult;
using Result::ResultObjectController_Relation;

// SetUp starts the harness before each test body. Play then gives the level scene of the moment,
// and ClearToResult brings that level to its relation screen. Once a claim, no thanks or a restart
// has loaded another level, the tests fetch the scene and the screen anew, since the earlier
// references belong to the scene that was left.
class GameSceneBaseTest : public ::testing::Test, protected TapLevelHarness {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(GameSceneBaseTest, ClearShowsTheResultAfterTheInterstitialBooksOneFrameLaterAndAFreeClaimLeadsToTheNextLevel) {
  SaveData::SetLevel(2);
  std::function<void()> close;
  // The hook stores the close callback and does not call it, so the test decides when the
  // interstitial ends. Without that hold the result could appear at once and the wait for the
  // close would go unseen.
  GameSceneBase::ShowInterstitial = [&close](const std::function<void()>& onClose) { close = onClose; };
  TapLevelScene& level = Play();
  EXPECT_EQ(level.initStages, std::vector<int>{2});
  Get<Engine::Button>("Canvas/ClearTap").Click();
  EXPECT_FALSE(Shown("Interface/Skip")) << "the in-game buttons go at once";
  EXPECT_FALSE(Shown("Interface/Room"));
  Seconds(1.8F);
  ASSERT_TRUE(close) << "the interstitial is asked for after the wait";
  Seconds(1.0F);
  EXPECT_FALSE(Shown("Interface/Result")) << "the result waits for the interstitial's close";
  close();
  Frames(1);
  EXPECT_TRUE(Shown("Interface/Result"));
  EXPECT_TRUE(Find("Interface/Confetti").ActiveSelf());
  EXPECT_FALSE(Shown("Interface/Result/Plain")) << "relation_result picks the relation screen";
  EXPECT_EQ(Get<Engine::Text>("Interface/Result/Level").text, "关卡 2") << "the caption names the level just cleared";
  EXPECT_EQ(SaveData::Level(), 2) << "the clear is booked one frame later";
  Frames(1);
  EXPECT_EQ(SaveData::Level(), 3);

  ResultObjectController_Relation& screen = Screen();
  screen.OnRelationNextClick(true);
  Frames(1);
  EXPECT_FALSE(screen.claimMovieIcon->ActiveSelf()) << "the first claim ever is free";
  // The multiplier is read with no frame between it and the click, because the arrow moves with
  // the frames and a later reading could name another scale. At scale 5, for example, 50 coins are
  // expected.
  const int coins = SaveData::Coin();
  const int scale = screen.CurrentScale();
  Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
  EXPECT_EQ(SaveData::Coin(), coins + 10 * scale) << "booked when granted";
  EXPECT_EQ(Get<Result::MoneyCounter>("Interface/Result/Coins").Shown(), coins) << "the bills are still flying";
  LetTheBillsLand();
  EXPECT_TRUE(SaveData::AdditionalReward());
  EXPECT_EQ(SaveData::Coin(), coins + 10 * scale);
  // Other ads may have been asked for by now, so the check is just that the latest one is not the
  // claim's video. The empty test comes first because back() needs at least one call.
  EXPECT_TRUE(platform.sdk->CallsOf("ShowAd").empty() ||
              platform.sdk->CallsOf("ShowAd").back()["position"] != "double_mfzs");
  // The coin display counts up and stops exactly on the saved amount.
  Seconds(0.6F);
  EXPECT_EQ(Get<Result::MoneyCounter>("Interface/Result/Coins").Shown(), SaveData::Coin());
  EXPECT_EQ(Get<Engine::Text>("Interface/Result/Coins/Label").text, std::to_string(SaveData::Coin()));
  EXPECT_FALSE(screen.IsFinished()) << "next level waits a second after the first bill";
  // Together with the 0.6 seconds above, this makes 1.1 seconds since the bills landed, just past
  // the one-second wait. The two frames then let the next level load.
  Seconds(0.5F);
  Frames(2);
  TapLevelScene& next = Play();
  EXPECT_EQ(next.initStages, std::vector<int>{3});
}

// A watched claim's coins are the player's from the reward on: on disk at
// once, whatever becomes of the bills' flight; the counter shows them when the bills land.
TEST_F(GameSceneBaseTest, AWatchedClaimIsBookedAndSavedWhenTheRewardIsGranted) {
  SaveData::SetAdditionalReward(true);  // the claim needs a video
  SaveData::SetCoin(40);
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  screen.OnRelationNextClick(true);
  Frames(2);
  // Worked out before the click, while the screen still shows the arrow that the claim will be
  // paid by.
  const int paid = 10 * screen.CurrentScale();
  Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
  EXPECT_EQ(SaveData::Coin(), 40) << "nothing before the video ends";
  ASSERT_TRUE(platform.sdk->Complete("double_mfzs", AdCompletion{AdResult::Success}));
  // Read from the file and not through SaveData, whose cache would show the coins even if nothing
  // had been written. No frame runs between the reward and this read, so a write put off to a
  // later frame would fail here.
  EXPECT_EQ(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(SaveData::CoinKey)), SaveValue(40 + paid))
      << "on disk with the reward";
  Result::MoneyCounter& counter = Get<Result::MoneyCounter>("Interface/Result/Coins");
  Seconds(0.5F);
  EXPECT_EQ(counter.Shown(), 40) << "the counter waits for the first bill";
  // The flight takes more than the 0.5 seconds checked above and is over after 1.2. The next 0.6
  // seconds are for the counter to run up to the new amount.
  Seconds(0.7F);  // the first bill has landed
  Seconds(0.6F);
  EXPECT_EQ(counter.Shown(), 40 + paid);
}

// The same, as a crash would test it: a game killed at any moment after the
// reward (during the bills' burst, their flight, the second before the next level) keeps the coins.
TEST_F(GameSceneBaseTest, AGameKilledAnyTimeAfterAWatchedClaimHasTheCoinsOnDisk) {
  SaveData::SetAdditionalReward(true);
  SaveData::SetCoin(40);
  SaveData::Apply();
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  screen.OnRelationNextClick(true);
  Frames(2);
  const int paid = 10 * screen.CurrentScale();
  const std::filesystem::path coinFile = DataSerializer::Instance().FilePath(SaveData::CoinKey);
  // A fixed seed gives the same kill points on each run, so a failure can be repeated. Round 0
  // kills right after the reward, and the others 0 to 99 frames later.
  std::mt19937 random(20270101);
  for (int round = 0; round < 8; ++round) {
    const int framesBeforeKill = round == 0 ? 0 : static_cast<int>(random() % 100);
    SCOPED_TRACE(testing::Message() << "killed " << framesBeforeKill << " frames after the reward");
    // The child gets a copy of this process's memory, the unpaid screen included, but shares the
    // files on disk. It alone takes the claim, so the parent can start the next round from the
    // same screen. SIGKILL runs no destructors and no exit handlers, so what the parent then reads
    // had been written before the kill.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
      platform.sdk->Complete("double_mfzs", AdCompletion{AdResult::Success});
      Frames(framesBeforeKill);
      ::raise(SIGKILL);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that ended with an exit code did not die by a signal, and its round would prove
    // nothing about a killed game.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(DataSerializer::ReadFile(coinFile), SaveValue(40 + paid));
    // The next round's child starts from the unpaid screen again (this process's cache still says 40).
    DataSerializer::Instance().SetData(SaveData::CoinKey, SaveValue(std::int32_t{0}), true);
    // The file holds the child's paid amount while this cache still holds 40. Going through 0
    // first makes the write of 40 a real change for the cache.
    DataSerializer::Instance().SetData(SaveData::CoinKey, SaveValue(std::int32_t{40}), true);
  }
}

// A full purse stays full through every payout of the result screen.
TEST_F(GameSceneBaseTest, APayoutOnAFullPurseKeepsItFull) {
  // The purse starts 3 coins short of the largest int, and both payouts are at least 10, so a
  // plain sum would overflow. The balance must stop at the maximum, both at the click and after
  // the bills have landed.
  constexpr int most = std::numeric_limits<int>::max();
  for (const bool claim : {true, false}) {
    SCOPED_TRACE(claim ? "claim" : "no thanks");
    // Set again in each round because a claim turns the flag on, after which the next claim would
    // ask for a video.
    SaveData::SetAdditionalReward(false);  // a free claim
    SaveData::SetCoin(most - 3);
    TapLevelScene& level = Play();
    ResultObjectController_Relation& screen = ClearToResult(level);
    screen.OnRelationNextClick(true);
    Frames(2);
    if (claim) {
      Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
    } else {
      ASSERT_TRUE(screen.noThanksText->GetGameObject().ActiveSelf());
      TapObject(std::string(kScreen) + "/Second/NoThanks");
    }
    EXPECT_EQ(SaveData::Coin(), most);
    LetTheBillsLand();
    Seconds(1.1F);
    Frames(2);
  }
}

// One arrow position and its expected payout. The position is the arrow's local x, with 0 at the
// middle of the gauge, and paid is the whole amount, the bonus included.
struct ClaimCase {
  float arrowFromMiddle;
  bool vip;
  int paid;
};

TEST_F(GameSceneBaseTest, AClaimPaysTenTimesTheMultiplierAtTheArrowPlusFiftyForABonusResult) {
  // The payout is 10 times the multiplier, plus 50 when vip is set. At 50 from the middle the
  // multiplier is 6, giving 60, or 110 with the bonus; at 230 it is 3, giving 30 or 80. The
  // multiplier falls with the distance, through 5 at -100 and 4 at 200.
  const ClaimCase cases[] = {{50, false, 60},  {-100, false, 50}, {200, false, 40},
                             {230, false, 30}, {50, true, 110},   {230, true, 80}};
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "arrow " << c.arrowFromMiddle << " vip " << c.vip);
    SaveData::SetAdditionalReward(false);
    TapLevelScene& level = Play();
    level.vip = c.vip;
    ResultObjectController_Relation& screen = ClearToResult(level);
    screen.OnRelationNextClick(false);
    Frames(1);
    EXPECT_EQ(screen.bonusText->ActiveSelf(), c.vip);
    const int coins = SaveData::Coin();
    Engine::Transform& arrow = *screen.gaugeArrowImage;
    // Just x is changed, so the arrow keeps its height and depth. The click follows with no frame
    // in between, or the arrow's own movement would carry it away from the place under test.
    Engine::Vector3 p = arrow.LocalPosition();
    p.x = c.arrowFromMiddle;
    arrow.SetLocalPosition(p);
    // Counted by its stream: once it has fired the next level replaces the screen.
    int nextLevels = 0;
    screen.OnNextLevelAsObservable().Subscribe([&nextLevels] { ++nextLevels; });
    Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
    EXPECT_FALSE(screen.claimButton->GetGameObject().ActiveSelf());
    LetTheBillsLand();
    EXPECT_EQ(SaveData::Coin(), coins + c.paid);
    Seconds(1.1F);
    EXPECT_EQ(nextLevels, 1);
    Frames(2);
  }
}

// A coin file the store cannot read or write (a folder in its place): the
// screen still pays into the cache and the next level still loads.
TEST_F(GameSceneBaseTest, NoThanksMovesOnWhenTheCoinFileCannotBeRead) {
  // A folder now stands at the very path of the coin file, and the entry inside keeps it from
  // being empty. The store is reopened afterwards so that it meets the folder instead of going on
  // with what it had loaded.
  std::filesystem::create_directories(DataSerializer::Instance().FilePath(SaveData::CoinKey) / "inside");
  sandbox.Reopen();
  TapLevelScene& level = Play();
  const int startLevel = SaveData::Level();
  ResultObjectController_Relation& screen = ClearToResult(level);
  Frames(2);
  screen.OnRelationNextClick(true);
  Frames(2);
  ASSERT_TRUE(screen.noThanksText->GetGameObject().ActiveSelf());
  TapObject(std::string(kScreen) + "/Second/NoThanks");
  // An unreadable balance counts as 0, so the 10 of no thanks is the whole purse.
  EXPECT_EQ(SaveData::Coin(), 10);
  Frames(2);
  auto* next = world->FindObjectOfType<TapLevelScene>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->initStages, std::vector<int>{startLevel + 1});
}

TEST_F(GameSceneBaseTest, NoThanksPaysTenOrSixtyForABonusResultAndMovesOn) {
  for (const bool vip : {false, true}) {
    TapLevelScene& level = Play();
    level.vip = vip;
    // Read anew in each round, since the first round ends on the level after the one it started
    // from.
    const int startLevel = SaveData::Level();
    ResultObjectController_Relation& screen = ClearToResult(level);
    Frames(2);
    screen.OnRelationNextClick(true);
    Frames(2);
    ASSERT_TRUE(screen.noThanksText->GetGameObject().ActiveSelf());
    const int coins = SaveData::Coin();
    TapObject(std::string(kScreen) + "/Second/NoThanks");
    // No thanks pays at the tap, with no bills to wait for: 10, or 10 + 50 = 60 for a bonus
    // result. Two frames later the next level is already there, without the one-second wait of a
    // claim.
    EXPECT_EQ(SaveData::Coin(), coins + (vip ? 60 : 10));
    EXPECT_EQ(SaveData::Level(), startLevel + 1);
    Frames(2);
    auto* next = world->FindObjectOfType<TapLevelScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->initStages, std::vector<int>{startLevel + 1}) << "the next level has loaded";
  }
}

TEST_F(GameSceneBaseTest, AClaimWhoseAdFailsPaysNothingKeepsTheButtonsAndFreezesTheArrow) {
  SaveData::SetAdditionalReward(true);
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  screen.OnRelationNextClick(true);
  Frames(2);
  EXPECT_TRUE(screen.claimMovieIcon->ActiveSelf());
  const int coins = SaveData::Coin();
  Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
  // The click stops the arrow at once, so its place is noted here and compared after the failed
  // video and ten more frames. If it moved again, a player could use failed videos to pick a
  // better multiplier.
  const float frozenAt = screen.gaugeArrowImage->LocalPosition().x;
  // While the video plays, no thanks is locked: the screen pays once.
  screen.OnNoThanksDown();
  EXPECT_EQ(SaveData::Coin(), coins);
  ASSERT_TRUE(platform.sdk->Complete("double_mfzs", AdCompletion{AdResult::Failed}));
  Frames(10);
  EXPECT_EQ(SaveData::Coin(), coins);
  EXPECT_TRUE(screen.claimButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(screen.noThanksText->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(screen.gaugeArrowImage->LocalPosition().x, frozenAt);
  EXPECT_FALSE(screen.IsFinished());
  // A second try that earns the reward pays at the frozen arrow.
  Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
  ASSERT_TRUE(platform.sdk->Complete("double_mfzs", AdCompletion{AdResult::Success}));
  LetTheBillsLand();
  // The expected scale comes from the place noted at the first click, not from the screen's
  // present state. This ties the second payout to the frozen arrow. DetermineScale is given the
  // arrow's x with its sign turned.
  EXPECT_EQ(SaveData::Coin(), coins + 10 * Result::ResultObjectController::DetermineScale(-frozenAt));
}

// An ending that comes while the exit panel holds the game (in the same
// frame as the back key, or later) waits behind it, and plays in full,
// its own square ad included, once the player stays.
TEST_F(GameSceneBaseTest, AnEndingWaitsWhileTheExitPanelHoldsTheGame) {
  struct Case {
    const char* name;
    const char* tap;
    const char* shows;
  };
  const Case cases[] = {{"game over", "Canvas/FailTap", "Interface/GameOver"},
                        {"clear", "Canvas/ClearTap", "Interface/Result"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    auto* panel = world->FindObjectOfType<QuitScreen>(true);
    ASSERT_NE(panel, nullptr);
    panel->OpenPanel();
    ASSERT_TRUE(QuitScreen::HoldsTheGame());
    Get<Engine::Button>(c.tap).Click();  // the ending comes in the frame the panel opened
    // Counts the square ads asked for so far; each comparison adds 1 for a call at load_msg and 0
    // for another position.
    const auto squareAds = [&] {
      int n = 0;
      for (const auto& call : platform.sdk->CallsOf("ShowNativeAd")) n += call["position"] == AdsName::load_msg;
      return n;
    };
    // The count starts after the panel has opened, so a square ad asked for up to then is not
    // taken for the ending's own.
    const int adsWithThePanel = squareAds();
    // Longer than the wait before a clear's interstitial, so an ending that kept running behind
    // the panel would have shown itself by now.
    Seconds(3.0F);
    EXPECT_FALSE(Shown(c.shows)) << "nothing moves behind the panel";
    EXPECT_EQ(squareAds(), adsWithThePanel);
    ASSERT_NE(panel->btn_stay.Get(), nullptr);
    panel->btn_stay->Click();
    EXPECT_FALSE(QuitScreen::HoldsTheGame());
    Seconds(3.0F);
    EXPECT_TRUE(Shown(c.shows));
    if (std::string(c.name) == "game over") {
      EXPECT_EQ(squareAds(), adsWithThePanel + 1) << "the game over asks for its own square ad";
      EXPECT_TRUE(OriginAdsRect::isLoadMsgOpened);
    }
    // Takes the game over's square ad down, so that the second case does not begin with it still
    // open.
    OriginAdsRect::HideAds(AdsName::load_msg);
  }
}

TEST_F(GameSceneBaseTest, TappingTheGameOverPanelFinishesFalseOnceAndTheSameLevelStartsAgain) {
  SaveData::SetLevel(4);
  TapLevelScene& level = Play();
  // Collecting the values checks two things in one comparison: that the level finished with false,
  // and that it did so a single time.
  std::vector<bool> finishes;
  level.OnGameFinishAsObservable().Subscribe([&finishes](bool v) { finishes.push_back(v); });
  Get<Engine::Button>("Canvas/FailTap").Click();
  Frames(2);
  ASSERT_TRUE(Shown("Interface/GameOver"));
  EXPECT_FALSE(Shown("Interface/Skip"));
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelFail").back()["level"], "4");
  // A clear tapped after the loss is refused.
  Get<Engine::Button>("Canvas/ClearTap").Click();
  Seconds(2.0F);
  EXPECT_FALSE(Shown("Interface/Result"));
  TapObject("Interface/GameOver");
  EXPECT_EQ(finishes, std::vector<bool>{false});
  Frames(2);
  EXPECT_EQ(SaveData::Level(), 4);
  TapLevelScene& again = Play();
  EXPECT_EQ(again.initStages, std::vector<int>{4});
}

TEST_F(GameSceneBaseTest, AnEarnedSkipHidesTheButtonAndClearsAfterAFifthOfASecond) {
  TapLevelScene& level = Play();
  // A burst of taps in consecutive frames asks for one ad, a frame after the last.
  const Engine::Vector2 at = Engine::RectTransform::Of(Find("Interface/Skip")).ScreenRect().Center();
  auto& input = world->GetSystem<Engine::Input>();
  for (int i = 0; i < 3; ++i) {
    // The press and the release are queued in the same frame, which makes one whole tap per frame.
    // After the third tap no ad has been asked for yet; the next frame, the first without a tap,
    // brings exactly one.
    input.PushPointerDown(at);
    input.PushPointerUp(at);
    Frames(1);
  }
  EXPECT_TRUE(platform.sdk->CallsOf("ShowAd").empty());
  Frames(1);
  ASSERT_EQ(platform.sdk->CallsOf("ShowAd").size(), 1U);
  EXPECT_EQ(platform.sdk->CallsOf("ShowAd")[0]["position"], "pass_mfzs");
  ASSERT_TRUE(platform.sdk->Complete("pass_mfzs", AdCompletion{AdResult::Success}));
  EXPECT_EQ(level.clearRewards, std::vector<bool>{true});
  EXPECT_FALSE(Shown("Interface/Skip"));
  // The clear waits a fifth of a second after the reward: 6 frames are too few for it, and 14 in
  // total are enough.
  Frames(6);
  EXPECT_FALSE(Shown("Interface/Result"));
  Frames(8);
  EXPECT_TRUE(Shown("Interface/Result"));
}

TEST_F(GameSceneBaseTest, ASkipAdThatIsNotEarnedReportsFalseOnceAndLeavesTheButton) {
  // Failed is also how a video closed before its end finishes.
  for (const AdResult outcome : {AdResult::NotReady, AdResult::Failed}) {
    TapLevelScene& level = Play();
    Get<Engine::Button>("Interface/Skip").Click();
    Frames(2);
    ASSERT_TRUE(platform.sdk->Complete("pass_mfzs", AdCompletion{outcome}));
    Frames(20);
    // One false per outcome: a second report would make the list longer. The list belongs to the
    // level of this round, so nothing is left over from the round before.
    EXPECT_EQ(level.clearRewards, std::vector<bool>{false});
    EXPECT_TRUE(Shown("Interface/Skip"));
    EXPECT_FALSE(Shown("Interface/Result"));
  }
}

TEST_F(GameSceneBaseTest, ASkipRewardArrivingAfterTheGameOverIsIgnored) {
  TapLevelScene& level = Play();
  Get<Engine::Button>("Interface/Skip").Click();
  Frames(2);
  // The order matters here: the video is asked for first, the level is lost while it plays, and
  // the reward comes last. The level is already decided by then, so it hears neither true nor
  // false and no result screen opens.
  Get<Engine::Button>("Canvas/FailTap").Click();
  Frames(2);
  ASSERT_TRUE(platform.sdk->Complete("pass_mfzs", AdCompletion{AdResult::Success}));
  Seconds(1.0F);
  EXPECT_TRUE(level.clearRewards.empty());
  EXPECT_FALSE(Shown("Interface/Result"));
}

TEST_F(GameSceneBaseTest, TheRelationScreenShowsTheGaugeBeforeTheRaiseAndEntersItsSecondStepOnce) {
  // A raise adds a quarter here, from 0.25 to 0.5. The screen first shows the old 25 %, so the
  // player can see the gauge fill during the second step.
  SaveData::SetGiftGauge(0.25F);
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  EXPECT_EQ(screen.currentGiftPercentText->text, "25 %");
  EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 0.25F) << "the first step does not raise the gauge";
  Seconds(1.1F);
  ASSERT_TRUE(screen.relationNextLabel->GetGameObject().ActiveSelf());
  // Two taps and a direct call all try to enter the second step. If each one raised the gauge, it
  // would stand at 1.0 and not at 0.5.
  TapObject(std::string(kScreen) + "/Next");
  TapObject(std::string(kScreen) + "/Next");
  screen.OnRelationNextClick(true);
  EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 0.5F) << "raised once";
  // A tap during the fill jumps to its end.
  Seconds(1.1F);
  Tap(*world, {10.0F, 10.0F});
  EXPECT_EQ(screen.currentGiftPercentText->text, "50 %");
}

TEST_F(GameSceneBaseTest, TheRelationRewardButtonEntersTheSecondStepWhateverTheAdsOutcome) {
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  // The click itself opens the second step, before the video has an outcome. The button is then
  // clicked again and the video fails, and neither may take the screen back to its first step.
  Get<Engine::Button>(std::string(kScreen) + "/RelationReward").Click();
  EXPECT_TRUE(screen.InSecondStep());
  EXPECT_TRUE(screen.secondPageRoot->ActiveSelf());
  Get<Engine::Button>(std::string(kScreen) + "/RelationReward").Click();
  ASSERT_TRUE(platform.sdk->Complete("level_win_mfzs", AdCompletion{AdResult::Failed}));
  EXPECT_TRUE(screen.InSecondStep());
}

TEST_F(GameSceneBaseTest, TheSecondStepHidesTheNextLabelAndTheBoostHowEverItIsEntered) {
  for (const bool byLabel : {true, false}) {
    SCOPED_TRACE(byLabel ? "by the label" : "by the boost");
    TapLevelScene& level = Play();
    ResultObjectController_Relation& screen = ClearToResult(level);
    Seconds(1.1F);
    ASSERT_TRUE(screen.relationRewardButton->GetGameObject().ActiveInHierarchy());
    if (byLabel)
      TapObject(std::string(kScreen) + "/Next");
    else
      Get<Engine::Button>(std::string(kScreen) + "/RelationReward").Click();
    Frames(2);
    ASSERT_TRUE(screen.InSecondStep());
    // ActiveInHierarchy also takes hidden parents into account, so the check holds whether the
    // step hides the label and the button themselves or the object they stand in.
    EXPECT_FALSE(screen.relationNextLabel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(screen.relationRewardButton->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(screen.secondPageRoot->ActiveInHierarchy());
  }
}

TEST_F(GameSceneBaseTest, ABoostVideoWatchedAfterTheSecondStepOpenedStillRaisesTheRelationGauge) {
  TapLevelScene& level = Play();
  ClearToResult(level);
  const float before = SaveData::RelationGauge();
  Get<Engine::Button>(std::string(kScreen) + "/RelationReward").Click();
  // The screen is already in its second step when this reward comes in, since the click on the
  // boost opened it. The relation gauge must still rise, or the player would have watched the
  // video for nothing.
  ASSERT_TRUE(platform.sdk->Complete("level_win_mfzs", AdCompletion{AdResult::Success}));
  Frames(2);
  EXPECT_GT(SaveData::RelationGauge(), before);
}

TEST_F(GameSceneBaseTest, NoGiftSkinLeftHidesTheGiftGaugeAndTheScreenCanStillBeLeft) {
  SaveData::SetGiftSkin("");
  TapLevelScene& level = Play();
  ResultObjectController_Relation& screen = ClearToResult(level);
  EXPECT_FALSE(screen.giftGaugeRoot->ActiveSelf());
  // With no skin to fill toward, entering the second step must leave the saved gauge at 0 and
  // still lead to a screen that no thanks can finish.
  screen.OnRelationNextClick(true);
  Frames(2);
  EXPECT_FLOAT_EQ(SaveData::GiftGauge(), 0.0F);
  screen.OnNoThanksDown();
  EXPECT_TRUE(screen.IsFinished());
}

TEST_F(GameSceneBaseTest, TheGiftPercentageShowsTheIntegerPartAndTheRoomButtonTheLevel) {
  SaveData::SetLevel(12);
  TapLevelScene& level = Play();
  EXPECT_EQ(Get<Engine::Text>("Interface/Room/Label").text, "关卡 12");
  TextLanguage::SetForThisRun(Engine::SystemLanguage::English);
  EXPECT_EQ(Get<Engine::Text>("Interface/Room/Label").text, "Level 12") << "the label follows the language at once";
  // Clearing the override brings back the language from before, and the label follows again with
  // no frame run in between.
  TextLanguage::SetForThisRun(std::nullopt);
  EXPECT_EQ(Get<Engine::Text>("Interface/Room/Label").text, "关卡 12");
  ResultObjectController_Relation& screen = ClearToResult(level);
  // The percentage is cut, not rounded: 0.999 shows 99 % and 0.456 shows 45 %, so 100 % appears
  // for a full gauge and not for one just short of it. The fill image still gets the exact rate.
  const std::pair<float, const char*> cases[] = {{0.999F, "99 %"}, {0.456F, "45 %"}, {1.0F, "100 %"}, {0.0F, "0 %"}};
  for (const auto& [rate, shown] : cases) {
    screen.UpdateGiftGauge(rate);
    EXPECT_EQ(screen.currentGiftPercentText->text, shown);
    EXPECT_FLOAT_EQ(screen.skinFillImage->FillAmount(), rate);
  }
}

TEST_F(GameSceneBaseTest, InAReviewBuildTheSkipAndTheClaimRewardAtOnceWithoutAVideo) {
  // This answer from the SDK script is what makes the game act as a review build. It is set before
  // the level plays, and both the skip and the claim must then reward without asking for a video.
  platform.sdk->Script().SetActivityAnswer("IsPingCe", true);
  SaveData::SetAdditionalReward(true);  // the claim would need a video
  TapLevelScene& level = Play();
  Get<Engine::Button>("Interface/Skip").Click();
  Frames(2);
  EXPECT_EQ(level.clearRewards, std::vector<bool>{true});
  EXPECT_FALSE(Shown("Interface/Skip"));
  Seconds(0.3F);
  ASSERT_TRUE(Shown("Interface/Result"));
  ResultObjectController_Relation& screen = Screen();
  screen.OnRelationNextClick(true);
  Frames(2);
  const int coins = SaveData::Coin();
  Get<Engine::Button>(std::string(kScreen) + "/Second/Claim").Click();
  LetTheBillsLand();
  EXPECT_GT(SaveData::Coin(), coins) << "paid without a video";
  EXPECT_TRUE(platform.sdk->CallsOf("ShowAd").empty()) << "no video and no plaque ad in a review build";
}

TEST_F(GameSceneBaseTest, TheRoomButtonLeavesForTheRoomWithAMediumImpactWhileHapticsAreOn) {
  for (const bool haptics : {true, false}) {
    SCOPED_TRACE(haptics ? "haptics on" : "haptics off");
    SaveData::SetEnableHaptic(haptics);
    Play();
    // The played haptics pile up over both rounds, so the check is on the growth since this point:
    // one more with haptics on, none with them off.
    const size_t before = platform.bridge->Script().Played().size();
    TapObject("Interface/Room");
    Frames(2);
    EXPECT_EQ(Scene(), "Room");
    const auto& played = platform.bridge->Script().Played();
    ASSERT_EQ(played.size(), before + (haptics ? 1 : 0));
    if (haptics) {
      EXPECT_EQ(played.back(), Platform::HapticKind::MediumImpact);
    }
  }
}

// How often an ad was asked for at a position since the calls were last cleared.
int AdsAt(const Platform::RecordingPublisherSdk& sdk, const char* op, const std::string& position) {
  int count = 0;
  for (const auto& call : sdk.CallsOf(op))
    if (call.at("position") == position) ++count;
  return count;
}

TEST_F(GameSceneBaseTest, TheGameOverOpensTheSquareAdAndTheRestartPlaqueBeforeOrAfterByBrand) {
  for (const bool oppo : {true, false}) {
    SCOPED_TRACE(oppo ? "OPPO" : "other brands");
    platform.sdk->Script().SetActivityAnswer("ISOPPO", oppo);
    Play();
    // Cleared after the level has started, so that the counts below hold just what the game over
    // and the restart ask for.
    platform.sdk->ClearCalls();
    Get<Engine::Button>("Canvas/FailTap").Click();
    Frames(2);
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowNativeAd", "load_msg"), 1);
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowAd", "restart_game"), oppo ? 1 : 0) << "OPPO's plaque comes with the panel";
    TapObject("Interface/GameOver");
    // The calls are not cleared after the panel opens, so this is the total for both moments. On
    // OPPO the one plaque came with the panel and the tap must not add a second; on other brands
    // the tap brings the first.
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowAd", "restart_game"), 1) << "the others' comes when the panel is tapped";
    Frames(2);
    Play();
    EXPECT_GE(AdsAt(*platform.sdk, "HideAd", "load_msg"), 1) << "the next level's start takes the square ad away";
  }
}

// The game-over panel's retry button, like a tap anywhere on the panel, plays the same level again, once.
TEST_F(GameSceneBaseTest, TheGameOverPanelsRetryButtonPlaysTheLevelAgainOnce) {
  SaveData::SetLevel(3);
  TapLevelScene& level = Play();
  std::vector<bool> finishes;
  level.OnGameFinishAsObservable().Subscribe([&finishes](bool v) { finishes.push_back(v); });
  Get<Engine::Button>("Canvas/FailTap").Click();
  Frames(2);
  ASSERT_TRUE(Shown("Interface/GameOver"));
  ASSERT_TRUE(Shown("Interface/GameOver/Retry"));
  Get<Engine::Button>("Interface/GameOver/Retry").Click();
  // The retry has already finished the level, so a tap on the panel in the same frame must not
  // finish it again.
  TapObject("Interface/GameOver");
  EXPECT_EQ(finishes, std::vector<bool>{false});
  Frames(2);
  EXPECT_EQ(SaveData::Level(), 3);
  TapLevelScene& again = Play();
  EXPECT_EQ(again.initStages, std::vector<int>{3});
}

TEST_F(GameSceneBaseTest, TheRelationScreenOpensItsPlaqueAdsByHowItIsLeftAndByBrand) {
  struct Case {
    bool oppo;
    bool byLabel;  // the next label, or the relation boost
    int levelWin;
    int levelFail;
  };
  // The label opens "level_win"; OPPO opens "level_fail" on entering the second step, the others on no thanks.
  const Case cases[] = {{false, true, 1, 1}, {false, false, 0, 1}, {true, true, 1, 1}, {true, false, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.oppo ? "OPPO" : "other") << (c.byLabel ? " by the label" : " by the boost"));
    platform.sdk->Script().SetActivityAnswer("ISOPPO", c.oppo);
    TapLevelScene& level = Play();
    ClearToResult(level);
    // Waits for the next label to appear. The calls are cleared only after that, so ads asked for
    // on the way to this screen do not count.
    Seconds(1.1F);
    platform.sdk->ClearCalls();
    if (c.byLabel)
      TapObject(std::string(kScreen) + "/Next");
    else
      Get<Engine::Button>(std::string(kScreen) + "/RelationReward").Click();
    Frames(2);
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowAd", "level_fail"), c.oppo ? 1 : 0);
    EXPECT_GE(AdsAt(*platform.sdk, "HideAd", "load_msg"), 1) << "the second step takes the square ad away";
    TapObject(std::string(kScreen) + "/Second/NoThanks");
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowAd", "level_win"), c.levelWin);
    EXPECT_EQ(AdsAt(*platform.sdk, "ShowAd", "level_fail"), c.levelFail);
    Frames(2);
  }
}

}  // namespace
}  // namespace Velmora::Tests
