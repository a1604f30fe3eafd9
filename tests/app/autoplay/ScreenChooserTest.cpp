// The autoplay's choices on the screens around a level: what it presses
// among the buttons that can be pressed, how a claim whose video did not pay
// ends in a decline, and that one seed makes the same choices.
#include <gtest/gtest.h>

#include "app/autoplay/ScreenChooser.h"

namespace Velmora::App {
namespace {

std::vector<const ScreenButton*> Buttons(ScreenKind kind, std::initializer_list<const char*> objects) {
  std::vector<const ScreenButton*> usable;
  for (const char* object : objects)
    for (const ScreenButton& button : ButtonsOf(kind))
      if (button.object == object) usable.push_back(&button);
  EXPECT_EQ(usable.size(), objects.size()) << "a button the test names is not one of the screen's";
  return usable;
}

ChoiceShares Always() {
  ChoiceShares shares;
  shares.relationBoost = 1.0;
  shares.claimCoins = shares.claimGift = shares.claimFakeReward = 1.0;
  shares.adFailed = shares.adNotReady = 0.0;
  return shares;
}

ChoiceShares Never() {
  ChoiceShares shares;
  shares.relationBoost = 0.0;
  shares.claimCoins = shares.claimGift = shares.claimFakeReward = 0.0;
  return shares;
}

constexpr const char* kNext = "Interface/Result/Relation/Next";
constexpr const char* kBoost = "Interface/Result/Relation/RelationReward";
constexpr const char* kClaim = "Interface/Result/Relation/Second/Claim";
constexpr const char* kNoThanks = "Interface/Result/Relation/Second/NoThanks";

TEST(ScreenChooser, TheResultScreenTakesTheBoostOrGoesOnThenClaimsOrDeclines) {
  struct Case {
    const char* name;
    ChoiceShares shares;
    std::vector<std::string> presses;
  };
  const std::vector<Case> cases = {
      {"a player who takes everything", Always(), {kBoost, kClaim}},
      {"a player who takes nothing", Never(), {kNext, kNoThanks}},
  };
  for (const auto& c : cases) {
    AutoplayChoices choices(1, c.shares);
    ScreenChooser chooser(ScreenKind::Result, choices);
    // The boost alone, before the way on is shown, is not pressed.
    EXPECT_FALSE(chooser.Choose(Buttons(ScreenKind::Result, {kBoost}))) << c.name;
    auto first = chooser.Choose(Buttons(ScreenKind::Result, {kNext, kBoost}));
    ASSERT_TRUE(first) << c.name;
    EXPECT_EQ(first->button->object, c.presses[0]) << c.name;
    // The second page: the boost button is still shown but belongs to the page before.
    auto second = chooser.Choose(Buttons(ScreenKind::Result, {kBoost, kClaim, kNoThanks}));
    ASSERT_TRUE(second) << c.name;
    EXPECT_EQ(second->button->object, c.presses[1]) << c.name;
    EXPECT_EQ(chooser.Presses().size(), 2U) << c.name;
  }
}

TEST(ScreenChooser, AClaimWhoseVideoDidNotPayIsDeclinedAndADeclineWaitsForItsButton) {
  ChoiceShares shares = Always();
  shares.adFailed = 1.0;
  AutoplayChoices choices(2, shares);
  ScreenChooser chooser(ScreenKind::Gift, choices);
  auto claim = chooser.Choose(Buttons(ScreenKind::Gift, {"Canvas/GiftClaim/ClaimButton", "Canvas/GiftClaim/NoThanks"}));
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->button->role, ButtonRole::Claim);
  EXPECT_EQ(claim->ad, AdAnswer::Failed);
  // The claim page is still there: no second try while no thanks is offered.
  auto decline =
      chooser.Choose(Buttons(ScreenKind::Gift, {"Canvas/GiftClaim/ClaimButton", "Canvas/GiftClaim/NoThanks"}));
  ASSERT_TRUE(decline);
  EXPECT_EQ(decline->button->role, ButtonRole::Decline);
  EXPECT_EQ(chooser.Presses(), (std::vector<std::string>{"claim (failed)", "no thanks"}));

  // A player who declines waits for the no thanks that comes later rather than claiming.
  AutoplayChoices declining(3, Never());
  ScreenChooser fake(ScreenKind::FakeReward, declining);
  EXPECT_FALSE(fake.Choose(Buttons(ScreenKind::FakeReward, {"Canvas/GiftClaim/ClaimButton"})));
  auto later =
      fake.Choose(Buttons(ScreenKind::FakeReward, {"Canvas/GiftClaim/ClaimButton", "Canvas/GiftClaim/NoThanks"}));
  ASSERT_TRUE(later);
  EXPECT_EQ(later->button->role, ButtonRole::Decline);
}

TEST(ScreenChooser, AnOfferBeforeTheResultIsDecidedApartFromTheCoins) {
  AutoplayChoices choices(4, Always());
  ScreenChooser chooser(ScreenKind::Result, choices);
  auto outfit =
      chooser.Choose(Buttons(ScreenKind::Result, {"Canvas/ClothesClaim/Claim", "Canvas/ClothesClaim/NoThanks"}));
  ASSERT_TRUE(outfit);
  EXPECT_EQ(outfit->button->object, "Canvas/ClothesClaim/Claim");
  // The coins' claim is a choice of its own: tried once too, not declined for the outfit's try.
  auto coins = chooser.Choose(Buttons(ScreenKind::Result, {kClaim, kNoThanks}));
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->button->object, kClaim);
}

TEST(ScreenChooser, ALoneWayOnIsTakenAndNothingToPressMeansWait) {
  AutoplayChoices choices(5);
  ScreenChooser relation(ScreenKind::Relation, choices);
  EXPECT_FALSE(relation.Choose({}));
  auto next = relation.Choose(Buttons(ScreenKind::Relation, {"Canvas/TouchArea"}));
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->ad.has_value());
}

TEST(AutoplayChoices, OneSeedDrawsTheSameChoicesAndTheSharesHold) {
  auto draw = [](std::uint64_t seed) {
    AutoplayChoices choices(seed);
    std::string text;
    for (int i = 0; i < 200; ++i) text += std::string(choices.ClaimCoins() ? "c" : "d") + ToString(choices.NextAd());
    return text;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));

  AutoplayChoices choices(9);
  int failed = 0;
  int notReady = 0;
  for (int i = 0; i < 2000; ++i) {
    const AdAnswer answer = choices.NextAd();
    failed += answer == AdAnswer::Failed ? 1 : 0;
    notReady += answer == AdAnswer::NotReady ? 1 : 0;
  }
  // 15 % and 10 % of 2000, give or take.
  EXPECT_NEAR(failed, 300, 80);
  EXPECT_NEAR(notReady, 200, 70);
}

}  // namespace
}  // namespace Velmora::App
