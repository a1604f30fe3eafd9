// The pin scene around the fights: pulling pins by tap and swipe, the bonus
// offer, the camera framing, and stages that cannot start.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/minigames/pin/Pin.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/pin/PinTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using Engine::Vector2;
using Engine::Vector3;

Engine::PointerEventData At(Vector2 position) {
  Engine::PointerEventData data;
  data.position = position;
  return data;
}

// The fixture pin pulls towards -x; a swipe is a drag begun at (100, 100) and moved through these points.
struct SwipeCase {
  // Becomes the test's name through the generator below, so it must be unique and made of letters,
  // digits or underscores only.
  const char* name;
  std::vector<Vector2> drags;
  bool pulled;
  // The point later movement is measured from once all drags are done. It is checked only for
  // swipes that do not pull; for the others the value is just filler.
  Vector2 measuredFrom;
};
// GoogleTest finds this function by the argument's type and uses it to print the parameter, so a
// failure shows the case's name and not a dump of bytes.
void PrintTo(const SwipeCase& swipe, std::ostream* out) { *out << swipe.name; }

// Distances are taken from the current start point, and pulling needs 5 pixels at under 90 degrees
// to the pin. (96.5, 102) is 4.03 pixels from (100, 100), too short. (99.9, 106) is 6 pixels away
// at about 89 degrees and pulls. After a restart at (108, 100), (112, 101) is only 4.1 pixels off,
// so the start stays there, while (103, 101) is 5.1 pixels back at about 11 degrees and pulls.
const std::vector<SwipeCase> kSwipes = {
    {"ShorterThanFivePixelsDoesNothing", {{96.0F, 100.0F}, {96.5F, 102.0F}}, false, {100.0F, 100.0F}},
    {"AlongThePinPulls", {{94.0F, 100.0F}}, true, {100.0F, 100.0F}},
    {"JustUnderNinetyDegreesPulls", {{99.9F, 106.0F}}, true, {100.0F, 100.0F}},
    {"AtNinetyDegreesRestartsFromTheFinger", {{100.0F, 106.0F}}, false, {100.0F, 106.0F}},
    {"TheWrongWayRestartsFromTheFinger", {{108.0F, 100.0F}, {112.0F, 101.0F}}, false, {108.0F, 100.0F}},
    {"AfterARestartThreePixelsBackDoNothing", {{108.0F, 100.0F}, {105.0F, 100.0F}}, false, {108.0F, 100.0F}},
    {"AfterARestartFivePixelsWithinNinetyDegreesPull", {{108.0F, 100.0F}, {103.0F, 101.0F}}, true, {108.0F, 100.0F}},
};

class PinSwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(PinSwipeTable, PullsOrStartsOverAsTabled) {
  PinArena arena;
  Pin& pin = arena.Get<Pin>("Pin1");
  auto begin = At({100.0F, 100.0F});
  pin.OnBeginDrag(begin);
  // The points are fed to the same drag one after another, since a restart caused by one changes
  // how the next is measured.
  for (const Vector2& point : GetParam().drags) {
    auto drag = At(point);
    pin.OnDrag(drag);
  }
  EXPECT_EQ(pin.IsPulled(), GetParam().pulled);
  if (!GetParam().pulled) {
    EXPECT_FLOAT_EQ(pin.m_DragPosBegin.x, GetParam().measuredFrom.x);
    EXPECT_FLOAT_EQ(pin.m_DragPosBegin.y, GetParam().measuredFrom.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Swipes, PinSwipeTable, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return std::string(info.param.name); });

// Up and down against right both give 90, so the side a swipe leans to makes no difference.
// Vectors with no usable length must give 0; dividing by their length could yield NaN, which would
// fail the comparison here.
TEST(PinAngleTest, IsUnsignedAndZeroWithoutADirection) {
  EXPECT_FLOAT_EQ(Pin::Angle({1, 0}, {-1, 0}), 180.0F);
  EXPECT_NEAR(Pin::Angle({0, 1}, {1, 0}), 90.0F, 1e-4F);
  EXPECT_NEAR(Pin::Angle({0, -1}, {1, 0}), 90.0F, 1e-4F);
  EXPECT_FLOAT_EQ(Pin::Angle({0, 0}, {1, 0}), 0.0F);
  EXPECT_FLOAT_EQ(Pin::Angle({1e-8F, 0}, {1e-8F, 0}), 0.0F);
}

TEST(PinPullTest, APinSlidesThirtyUnitsAlongItsPullInOneAndAHalfSecondsThenIsPutAway) {
  PinArena arena;
  Pin& pin = arena.Get<Pin>("Pin1");
  // The pull vector points along -x with a length of 3. That length gives the direction only: the
  // slide below covers 30 units whatever the vector's size.
  EXPECT_FLOAT_EQ(pin.m_PinVector.x, -3.0F);
  EXPECT_FLOAT_EQ(pin.m_PinVector.y, 0.0F);
  const Vector3 start = pin.GetTransform().Position();
  pin.OnPinClick();
  ASSERT_TRUE(pin.IsPulled());
  EXPECT_EQ(arena.platform.bridge->Script().Played(), std::vector{Platform::HapticKind::MediumImpact});
  // 30 units in 1.5 s are 20 units a second, so 0.75 s gives 15. The 0.5 allowed equals 0.025 s of
  // travel. The next wait brings the total to 1.55 s, just past the end, when the pin must be
  // inactive and exactly at its final place.
  arena.Seconds(0.75F);
  EXPECT_NEAR(pin.GetTransform().Position().x, start.x - 15.0F, 0.5F) << "linear: half way at half time";
  arena.Seconds(0.8F);
  EXPECT_FALSE(pin.GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(pin.GetTransform().Position().x, start.x - Pin::PullDistance);
}

TEST(PinPullTest, APulledPinIgnoresEveryInput) {
  PinArena arena;
  Pin& pin = arena.Get<Pin>("Pin1");
  int clicks = 0;
  // This callback replaces the scene's and only counts, so the first click does not pull the pin.
  // The test then sets the flag by hand and can tell the pin's own refusal from anything the scene
  // decides.
  pin.Setup([&](Pin&) { ++clicks; });
  pin.OnPinClick();
  ASSERT_EQ(clicks, 1);
  pin.m_bPulled = true;
  pin.OnPinClick();
  auto begin = At({100.0F, 100.0F});
  pin.OnBeginDrag(begin);
  EXPECT_FLOAT_EQ(pin.m_DragPosBegin.x, 0.0F) << "a pulled pin does not start measuring";
  // Twenty pixels straight along the pull would be a valid swipe on a pin still in place, so only
  // the pulled flag can stop it.
  auto drag = At({80.0F, 100.0F});
  pin.OnDrag(drag);
  EXPECT_EQ(clicks, 1);
}

TEST(PinPullTest, PinsArePulledOnlyWhileTheStageIsInPlay) {
  PinArena arena;
  Pin& pin = arena.Get<Pin>("Pin1");
  // A queued encounter takes the scene out of play within a frame. The click and the 20 pixel
  // swipe that follow would each pull the pin otherwise.
  arena.Queue().Enque(&arena.Boy(), &arena.Girl());
  arena.Frames(1);
  ASSERT_EQ(arena.scene->GetState(), PinScene::State::None);
  pin.OnPinClick();
  auto begin = At({100.0F, 100.0F});
  pin.OnBeginDrag(begin);
  auto drag = At({80.0F, 100.0F});
  pin.OnDrag(drag);
  EXPECT_FALSE(pin.IsPulled());
}

TEST(PinPullTest, ATapThroughThePointerPullsThePinUnderIt) {
  PinArena arena;
  Pin& pin = arena.Get<Pin>("Pin1");
  // The tap is aimed by projecting the pin's position through the arena's camera, so the test
  // follows the camera's framing and needs no fixed pixel position.
  const Vector3 screen = arena.camera->WorldToScreenPoint(pin.GetTransform().Position());
  arena.world->GetSystem<Engine::EventSystem>();
  auto& input = arena.world->GetSystem<Engine::Input>();
  input.PushPointerDown({screen.x, screen.y});
  arena.Frames(1);
  input.PushPointerUp({screen.x, screen.y});
  arena.Frames(1);
  EXPECT_TRUE(pin.IsPulled());
}

TEST(PinBonusTest, DecliningShowsTheNormalVariantAndClosesTheOffer) {
  PinArena arena;
  Engine::GameObject& bonus = *arena.StageRoot().bonusGroup;
  Engine::GameObject& normal = *arena.StageRoot().normalGroup;
  EXPECT_TRUE(bonus.ActiveSelf()) << "the offer starts with the bonus variant shown";
  EXPECT_FALSE(normal.ActiveSelf());
  auto click = At({0.0F, 0.0F});
  // The refusal is sent through the object's pointer trigger, while the video button in the tests
  // below has a Click of its own.
  Engine::PointerEventTrigger::Of(*arena.noThanks).OnPointerClick(click);
  EXPECT_FALSE(arena.scene->IsBonus());
  EXPECT_FALSE(bonus.ActiveSelf());
  EXPECT_TRUE(normal.ActiveSelf());
  EXPECT_FALSE(arena.scene->bonusRoot->ActiveSelf());
  EXPECT_FALSE(arena.scene->bonusBase->ActiveSelf());
  EXPECT_FALSE(arena.scene->IsBonusWon());
  // Declining must not cost the player a video, so the SDK must not have been asked for one.
  EXPECT_TRUE(arena.platform.sdk->CallsOf("ShowAd").empty());
}

// No outcome is queued here, so the recording SDK answers with its default, which counts as a
// watched video.
TEST(PinBonusTest, AWatchedVideoKeepsTheBonusVariantAndMarksABonusResult) {
  PinArena arena;
  arena.reward->Click();
  EXPECT_EQ(arena.platform.sdk->CallsOf("ShowAd").size(), 1U);
  EXPECT_TRUE(arena.scene->IsBonusWon());
  EXPECT_TRUE(arena.StageRoot().bonusGroup->ActiveSelf());
  EXPECT_FALSE(arena.StageRoot().normalGroup->ActiveSelf());
  EXPECT_FALSE(arena.scene->bonusRoot->ActiveSelf());
}

TEST(PinBonusTest, AVideoClosedEarlyLeavesTheOfferAsItWas) {
  PinArena arena;
  // The queued failure answers one request only. The first click uses it up and leaves the offer
  // open; the second gets the default outcome and wins the bonus.
  arena.platform.sdk->Script().QueueOutcome("level_fail_mfzs", {Platform::AdResult::Failed, false});
  arena.reward->Click();
  EXPECT_FALSE(arena.scene->IsBonusWon());
  EXPECT_TRUE(arena.scene->bonusRoot->ActiveSelf());
  EXPECT_TRUE(arena.StageRoot().bonusGroup->ActiveSelf());
  arena.reward->Click();
  EXPECT_TRUE(arena.scene->IsBonusWon()) << "every click offers the video again";
}

struct FramingCase {
  const char* name;
  int width;
  int height;
  Vector3 min;
  Vector3 max;
  float frameHeight;          // what the camera must show vertically
  float topMargin = 0.0F;     // canvas units kept clear at the top
  float bottomMargin = 0.0F;  // and at the bottom
  std::optional<float> y;     // the camera's height, when not the stage's middle
};
void PrintTo(const FramingCase& framing, std::ostream* out) { *out << framing.name; }

class PinFramingTable : public ::testing::TestWithParam<FramingCase> {};

// Calls SetCameraPosition directly with the case's corners, so the fixture stage's own size plays
// no part. The screen size and margins have to be set before that call, because the framing is
// worked out from them.
TEST_P(PinFramingTable, ShowsTheStageAreaAsTabled) {
  const FramingCase& c = GetParam();
  PinArena arena(PinArena::ArenaStage, false);
  Engine::Screen::SetSize(c.width, c.height);
  arena.scene->frameTopMargin = c.topMargin;
  arena.scene->frameBottomMargin = c.bottomMargin;
  arena.scene->SetCameraPosition(c.min, c.max);
  const Vector3 at = arena.camera->GetTransform().Position();
  const float fov = arena.camera->FieldOfViewAt(arena.camera->Aspect());
  // The camera looks at the stage from the -z side. To show a height h it must stand h / 2 divided
  // by the tangent of half the vertical field of view away; the factor turns degrees into radians.
  // With a field of 60 degrees, a height of 8 would need 4 / 0.577, about 6.9 units.
  const float expected = (c.frameHeight / 2.0F) / std::tan(fov * 0.5F * 0.017453292F);
  EXPECT_FLOAT_EQ(at.x, (c.min.x + c.max.x) / 2.0F);
  EXPECT_NEAR(at.y, c.y.value_or((c.min.y + c.max.y) / 2.0F), 1e-3F);
  EXPECT_NEAR(at.z, -expected, 1e-3F);
  // The screen size is shared by the whole process, so it is put back for the tests that run after
  // this one.
  Engine::Screen::SetSize(540, 960);
}

const std::vector<FramingCase> kFramings = {
    // 10 wide on a 540 x 960 screen: width over aspect, 10 / 0.5625.
    {"AWideStageOnATallScreenIsFramedByItsWidth", 540, 960, {-5, 0, 0}, {5, 4, 0}, 10.0F / 0.5625F},
    {"ATallStageIsFramedByItsHeight", 540, 960, {-2, -1, 0}, {2, 11, 0}, 12.0F},
    {"AWideScreenFramesASquareishStageByItsHeight", 1920, 1080, {-5, 0, 0}, {5, 8, 0}, 8.0F},
    // 1280 x 720 shows the canvas at 0.375 px a unit: 112.5 px kept at the top, 180 at the bottom, so the
    // stage's 8 fill 427.5 of the 720 px and its middle sits 33.75 px above the screen's.
    {"MarginsShrinkTheStageIntoTheBandBetweenThem",
     1280,
     720,
     {-5, 0, 0},
     {5, 8, 0},
     8.0F * 720.0F / 427.5F,
     300,
     480,
     4.0F - (33.75F / 720.0F) * (8.0F * 720.0F / 427.5F)},
    // On a taller phone the width still frames the stage when the band is tall enough.
    {"ATallPhoneKeepsAWideStageFramedByItsWidth",
     540,
     1170,
     {-5, 0, 0},
     {5, 4, 0},
     10.0F / (540.0F / 1170.0F),
     300,
     480,
     2.0F - ((240.0F - 150.0F) / 2.0F / 1170.0F) * (10.0F / (540.0F / 1170.0F))},
};

INSTANTIATE_TEST_SUITE_P(Stages, PinFramingTable, ::testing::ValuesIn(kFramings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PinStartTest, AStageTheTableDoesNotHaveLeavesTheSceneIdle) {
  struct Case {
    int stage;
    const char* logged;
  };
  // Stages 0 and 5 are missing from the table, while 3 is listed but its root carries no Stage
  // component. Both kinds of failure must end the same way, with no stage, state None and a
  // message that tells them apart.
  for (const Case& c : {Case{0, "has no stage 0"}, Case{5, "has no stage 5"}, Case{3, "has no Stage on its root"}}) {
    // Capturing starts before the arena is built, so nothing logged while the scene is set up or
    // started is missed.
    LogCapture log;
    PinArena arena(PinArena::ArenaStage, false);
    arena.scene->Init(c.stage);
    EXPECT_EQ(arena.scene->GetState(), PinScene::State::None) << c.stage;
    EXPECT_EQ(arena.scene->GetStage(), nullptr) << c.stage;
    EXPECT_TRUE(log.Contains(c.logged)) << c.stage;
  }
}

TEST(PinStartTest, StateValuesOutsideTheEnumerationAreRejectedByName) {
  PinArena arena;
  try {
    // The cast makes a value no enumerator has. For the scene the message is checked too and must
    // be exactly "state"; for the figures and their physics the type of the exception is enough.
    arena.scene->ChangeState(static_cast<PinScene::State>(7));
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "state");
  }
  EXPECT_THROW(arena.Boy().ChangeState(static_cast<Bodyguard::State>(9)), std::invalid_argument);
  EXPECT_THROW(arena.Knife(1).ChangeState(static_cast<EnemyKnife::State>(9)), std::invalid_argument);
  EXPECT_THROW(arena.Gun(1).ChangeState(static_cast<EnemyGun::State>(9)), std::invalid_argument);
  EXPECT_THROW(arena.Boy().m_CharacterPhysics->ChangeState(static_cast<CharacterPhysics::State>(9)),
               std::invalid_argument);
}

TEST(PinStartTest, ARewardedSkipClearsTheStageAndEndsThePlay) {
  PinArena arena;
  bool cleared = false;
  // Subscribed before the click, so the clear cannot be announced before anyone listens.
  arena.scene->OnGameClearAsObservable().Subscribe([&] { cleared = true; });
  arena.scene->skipButton->button->Click();
  arena.Frames(2);
  ASSERT_EQ(arena.platform.sdk->CallsOf("ShowAd").size(), 1U) << "the skip's video";
  EXPECT_EQ(arena.scene->GetState(), PinScene::State::None);
  // Queues an encounter of the boy with a thorn after play has ended. The 0.3 s that follow cover
  // both checks: they outlast the 0.2 s delay of the clear and give the queue time in which the
  // boy must stay alive.
  arena.Queue().Enque(&arena.Boy(), &arena.Thorn());
  arena.Seconds(0.3F);
  EXPECT_TRUE(cleared) << "0.2 s after the reward";
  EXPECT_FALSE(arena.Boy().IsDead()) << "nothing on the stage is resolved after a skip";
}

}  // namespace
}  // namespace Velmora::Tests
