// The movement physics every pin figure stands on, on real rigid bodies: the
// ground check, walking, falling from a pulled pin and carrying on, stopping
// at walls, and the animator's "state" parameter.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "tests/game/minigames/pin/PinPlayground.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using State = CharacterPhysics::State;

// A bare figure standing on a floor, its first frames played.
CharacterPhysics& StandingFigure(PinPlayground& ground) {
  // The floor's surface and the figure's feet are both at height 0, so there is no drop. The two
  // frames let the ground check run before a test changes the state.
  ground.Floor(-4.0F, 4.0F, 0.0F);
  CharacterPhysics& figure = ground.BareFigure(0.0F, 0.0F);
  ground.Frames(2);
  return figure;
}

// Reads the parameter the animator really holds, so a test can tell it apart from the figure's own
// state; the two differ once the figure is frozen or its automatic animation is off.
int AnimatorState(const CharacterPhysics& figure) { return figure.m_Animator->GetInteger("state"); }

// The figure's states and animator values, each time they change ("Idle:0 > Fall:4 > Idle:0").
std::string Watch(PinPlayground& ground, CharacterPhysics& figure, int frames,
                  const std::function<void(int)>& at = {}) {
  // The callback runs before the frame it is given, so an action at frame 20 shows in that same
  // frame's entry. An entry is added when either half of the pair changes, and the first frame is
  // always written because last starts empty. A flicker of a single frame therefore appears in the
  // text and fails an exact comparison.
  std::string seen;
  std::string last;
  for (int frame = 0; frame < frames; ++frame) {
    if (at) at(frame);
    ground.Frames(1);
    const std::string now = fmt::format("{}:{}", ToString(figure.GetState()), AnimatorState(figure));
    if (now != last) seen += (seen.empty() ? "" : " > ") + now;
    last = now;
  }
  return seen;
}

// The figure starts on the pin at height 2, with the floor below at 0. The pin is pulled before
// the 21st frame, which leaves 130 of the 150 frames for the drop. The exact text also rules out a
// second Fall from a bounce on landing.
TEST(CharacterPhysicsTest, AStandingFigureOnAPulledPinFallsAndStandsAgainOnLanding) {
  PinPlayground ground;
  Pin& pin = ground.FloorPin(-1.5F, 1.5F, 2.0F);
  ground.Floor(-4.0F, 4.0F, 0.0F);
  CharacterPhysics& figure = ground.BareFigure(0.0F, 2.0F);
  const std::string seen = Watch(ground, figure, 150, [&](int frame) {
    if (frame == 20) pin.OnPinClick();
  });
  EXPECT_EQ(seen, "Idle:0 > Fall:4 > Idle:0");
  EXPECT_NEAR(figure.GetTransform().Position().y, 0.0F, 0.05F);
  EXPECT_NEAR(figure.GetTransform().Position().x, 0.0F, 0.05F) << "a standing figure falls straight down";
}

// The walk starts before Watch does, so the text begins with Move and not with Idle. An Idle
// between Fall and the second Move would fail the comparison: the figure has to go straight from
// falling to walking.
TEST(CharacterPhysicsTest, AWalkingFigureOnAPulledPinFallsAndWalksOnTheSameWay) {
  PinPlayground ground;
  Pin& pin = ground.FloorPin(-3.0F, 3.0F, 2.0F);
  ground.Floor(-8.0F, 8.0F, 0.0F);
  CharacterPhysics& figure = ground.BareFigure(-2.0F, 2.0F);
  ground.Frames(2);
  figure.MoveToTheEnd(CharacterPhysics::Direction::Right);
  float landedAt = 0.0F;
  const std::string seen = Watch(ground, figure, 120, [&](int frame) {
    if (frame == 10) pin.OnPinClick();
    // The state before reads Fall once the figure has left that state, so this catches the first
    // position after landing. Zero stands for not landed yet, which keeps later frames from
    // overwriting it.
    if (figure.GetStateBefore() == State::Fall && landedAt == 0.0F) landedAt = figure.GetTransform().Position().x;
  });
  EXPECT_EQ(seen, "Move:1 > Fall:4 > Move:1");
  EXPECT_EQ(figure.m_Direction, CharacterPhysics::Direction::Right);
  EXPECT_GT(figure.GetTransform().Position().x, landedAt + 1.0F) << "it walks on to the right after landing";
}

// The wall's near face is at x = 2 and 0.25 is half the body's width, so a centre below 1.75 means
// the body has not touched it. The lower bound of 1.3 fails a figure that stops much too early or
// never sets off.
TEST(CharacterPhysicsTest, AWalkingFigureStopsInFrontOfAWallItsDetectorSees) {
  PinPlayground ground;
  ground.Floor(-8.0F, 8.0F, 0.0F);
  ground.Block(2.0F, 2.5F, 0.0F, 3.0F);
  auto& knife = ground.Figure<CharacterPhysics>("PinKnife", 0.0F, 0.0F);
  ground.Frames(2);
  knife.MoveToTheEnd(CharacterPhysics::Direction::Right);
  ground.Seconds(2.0F);
  EXPECT_EQ(knife.GetState(), State::Idle);
  EXPECT_FALSE(knife.m_bForwardHit) << "stopping clears the hit";
  const float x = knife.GetTransform().Position().x;
  EXPECT_GT(x, 1.3F);
  EXPECT_LT(x, 2.0F - 0.25F) << "it stops before its body reaches the wall";
}

// The changes run one after another on the same figure, with a frame after each, so an effect that
// comes a frame late is caught as well. The unchanged x at the end shows that the refused walk did
// not move the body either.
TEST(CharacterPhysicsTest, ADeadFigureIgnoresEveryChangePauseIncluded) {
  PinPlayground ground;
  CharacterPhysics& figure = StandingFigure(ground);
  figure.SetAnimationState(CharacterPhysics::AnimatorState::Dead);
  figure.Die();
  for (auto change : std::vector<std::function<void()>>{
           [&] { figure.ChangeState(State::Move); }, [&] { figure.MoveToTheEnd(CharacterPhysics::Direction::Left); },
           [&] { figure.StopMove(); }, [&] { figure.Pause(); }, [&] { figure.Freeze(); }, [&] { figure.Die(); }}) {
    change();
    ground.Frames(1);
    EXPECT_EQ(figure.GetState(), State::Dead);
    EXPECT_EQ(AnimatorState(figure), 3);
  }
  EXPECT_NEAR(figure.GetTransform().Position().x, 0.0F, 1e-3F);
}

// There is no floor, so after half a second the figure is still falling, and the asserts make sure
// it has real speed to lose. No frame is played after Freeze: the velocity must be zero when the
// call returns.
TEST(CharacterPhysicsTest, FreezeStopsTheBodyAtOnceAndKeepsTheAnimation) {
  PinPlayground ground;
  CharacterPhysics& figure = ground.BareFigure(0.0F, 5.0F);
  ground.Seconds(0.5F);
  ASSERT_EQ(figure.GetState(), State::Fall);
  ASSERT_LT(figure.m_Rigidbody->Velocity().y, -1.0F);
  figure.Freeze();
  EXPECT_EQ(figure.GetState(), State::Freeze);
  EXPECT_FLOAT_EQ(figure.m_Rigidbody->Velocity().y, 0.0F);
  EXPECT_EQ(AnimatorState(figure), 4) << "still shown falling";
}

// The dance is set first, while automatic animation is still on, and must survive every change
// after it. The check for Move shows that the switch affects the animator alone: the states
// themselves go on changing.
TEST(CharacterPhysicsTest, WithAutoAnimationOffStateChangesLeaveTheClip) {
  PinPlayground ground;
  CharacterPhysics& figure = StandingFigure(ground);
  figure.SetAnimationState(CharacterPhysics::AnimatorState::Dance);
  figure.SetAutoAnimationEnabled(false);
  figure.MoveToTheEnd(CharacterPhysics::Direction::Right);
  EXPECT_EQ(figure.GetState(), State::Move);
  figure.StopMove();
  figure.Pause();
  figure.ChangeState(State::Fall);
  EXPECT_EQ(AnimatorState(figure), 5);
}

// The states are written straight into the fields before the first frame, so the start finds them
// there. The walker's former state reads Move afterwards, so the reset also records what it
// replaced.
TEST(CharacterPhysicsTest, TheSceneStartSetsEveryFigureIdleButADeadOne) {
  PinPlayground ground;
  ground.Floor(-4.0F, 4.0F, 0.0F);
  CharacterPhysics& walker = ground.BareFigure(-2.0F, 0.0F);
  CharacterPhysics& dead = ground.BareFigure(2.0F, 0.0F);
  walker.m_State = State::Move;
  dead.m_State = State::Dead;
  ground.Frames(1);
  EXPECT_EQ(walker.GetState(), State::Idle);
  EXPECT_EQ(walker.GetStateBefore(), State::Move);
  EXPECT_EQ(dead.GetState(), State::Dead);
}

// Turning takes effect within the call, as no frame is played before the angles are read.
TEST(CharacterPhysicsTest, TurningFacesTheFigureTheWayItWalks) {
  PinPlayground ground;
  ground.Floor(-8.0F, 8.0F, 0.0F);
  CharacterPhysics& figure = ground.BareFigure(0.0F, 0.0F);
  ground.Frames(2);
  for (auto [direction, yaw] :
       {std::pair{CharacterPhysics::Direction::Right, 270.0F}, std::pair{CharacterPhysics::Direction::Left, 90.0F}}) {
    figure.MoveToTheEnd(direction);
    EXPECT_NEAR(figure.GetTransform().EulerAngles().y, yaw, 0.01F);
    // The model faces the root's -Z: walking right it looks along +X.
    const auto looks = figure.GetTransform().TransformDirection({0.0F, 0.0F, -1.0F});
    // A yaw of 270 degrees turns (0, 0, -1) into x = sin(270) * -1 = 1, which is right; 90 degrees
    // gives -1, which is left.
    EXPECT_NEAR(looks.x, direction == CharacterPhysics::Direction::Right ? 1.0F : -1.0F, 1e-4F);
  }
}

}  // namespace
}  // namespace Velmora::Tests
