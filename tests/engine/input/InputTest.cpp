// The pointer and keys frame by frame: presses and releases within a frame,
// queued taps, touches mapped onto the pointer, the back key.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// One frame of a case: `push` queues the input, then one world step runs, and the other fields are
// what Input has to show after it. The initialisers below give them in the order held, pressed,
// released, position.
struct PointerFrame {
  std::function<void(Input&)> push;  // before the frame
  bool held;
  bool pressed;
  bool released;
  Vector2 position;
};

// The name becomes part of the test's name, so it has to be unique in the suite and made of
// letters, digits and underscores.
struct PointerCase {
  const char* name;
  std::vector<PointerFrame> frames;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerTest, ShowsEachFrameAsPushed) {
  World world;
  Input& input = world.GetSystem<Input>();
  int frame = 0;
  for (const auto& f : GetParam().frames) {
    // A nullptr entry makes an empty std::function, and calling that would throw. Such a frame
    // steps with no new input, which shows what carries over or was still queued.
    if (f.push) f.push(input);
    world.Step(1.0F / 60.0F);
    // Adds the frame's index, counted from 0, to each failure in this pass of the loop.
    SCOPED_TRACE("frame " + std::to_string(frame++));
    EXPECT_EQ(input.PointerHeld(), f.held);
    EXPECT_EQ(input.PointerPressed(), f.pressed);
    EXPECT_EQ(input.PointerReleased(), f.released);
    EXPECT_EQ(input.PointerPosition(), f.position);
  }
}

// Three different points, so the expected position tells which event moved the pointer last.
const Vector2 A{10, 20};
const Vector2 B{30, 40};
const Vector2 C{50, 60};

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerTest,
    ::testing::Values(PointerCase{"PressAndReleaseInOneFrameBothShow",
                                  {{[](Input& i) {
                                      // Both edges show in the same frame although the pointer is
                                      // no longer held at its end, and the position is that of the
                                      // release. The next frame clears the edges and keeps the
                                      // position.
                                      i.PushPointerDown(A);
                                      i.PushPointerUp(B);
                                    },
                                    false, true, true, B},
                                   {nullptr, false, false, false, B}}},
                      PointerCase{"TwoTapsInOneFrameTakeTwoFrames",
                                  {{[](Input& i) {
                                      // A frame takes at most one press: the second one and what
                                      // follows it wait in the queue. So the first frame ends at
                                      // A, and the second plays the tap at B with nothing new
                                      // pushed.
                                      i.PushPointerDown(A);
                                      i.PushPointerUp(A);
                                      i.PushPointerDown(B);
                                      i.PushPointerUp(B);
                                    },
                                    false, true, true, A},
                                   {nullptr, false, true, true, B},
                                   {nullptr, false, false, false, B}}},
                      PointerCase{"HoldAndDrag",
                                  {{[](Input& i) { i.PushPointerDown(A); }, true, true, false, A},
                                   {[](Input& i) { i.PushPointerMove(B); }, true, false, false, B},
                                   {nullptr, true, false, false, B},
                                   {[](Input& i) { i.PushPointerUp(C); }, false, false, true, C}}},
                      PointerCase{"ASecondPressWhileHeldOnlyMoves",
                                  {{[](Input& i) { i.PushPointerDown(A); }, true, true, false, A},
                                   {[](Input& i) { i.PushPointerDown(B); }, true, false, false, B}}},
                      PointerCase{"AReleaseWithoutAPressIsNoRelease",
                                  {{[](Input& i) { i.PushPointerUp(A); }, false, false, false, A}}},
                      PointerCase{"OnlyTheFirstFingerDrivesThePointer",
                                  {{[](Input& i) {
                                      // Finger 1 went down first and drives the pointer. Finger
                                      // 2's press, move and later release leave position and flags
                                      // alone, so the frame ends at A, not at C.
                                      i.PushTouchDown(1, A);
                                      i.PushTouchDown(2, B);
                                      i.PushTouchMove(2, C);
                                    },
                                    true, true, false, A},
                                   {[](Input& i) { i.PushTouchUp(2, C); }, true, false, false, A},
                                   {[](Input& i) { i.PushTouchMove(1, B); }, true, false, false, B},
                                   {[](Input& i) { i.PushTouchUp(1, B); }, false, false, true, B}}},
                      PointerCase{"AFingerDownAfterTheFirstLiftsDoesNotTakeOverUntilItIsNew",
                                  {{[](Input& i) {
                                      // Lifting finger 1 ends the press at A. Finger 2 is still
                                      // down, but its move to C neither moves the pointer nor
                                      // starts a press.
                                      i.PushTouchDown(1, A);
                                      i.PushTouchDown(2, B);
                                      i.PushTouchUp(1, A);
                                      i.PushTouchMove(2, C);
                                    },
                                    false, true, true, A},
                                   {[](Input& i) {
                                      // Finger 2's release gives no released flag, since it never
                                      // drove the pointer. Finger 3 goes down with no other finger
                                      // left and starts a fresh press at C.
                                      i.PushTouchUp(2, C);
                                      i.PushTouchDown(3, C);
                                    },
                                    true, true, false, C}}},
                      PointerCase{"TouchesWaitWhileTheMouseHoldsThePointer",
                                  {{[](Input& i) {
                                      // The mouse press came first, so a whole finger tap at B
                                      // passes without moving the pointer, releasing it or
                                      // pressing again.
                                      i.PushPointerDown(A);
                                      i.PushTouchDown(1, B);
                                      i.PushTouchUp(1, B);
                                    },
                                    true, true, false, A}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputTest, TouchCountFollowsTheFingers) {
  World world;
  Input& input = world.GetSystem<Input>();
  input.PushTouchDown(1, A);
  input.PushTouchDown(2, B);
  input.PushTouchDown(2, B);  // a repeated down is the same finger
  // No world step has run yet: the count follows the pushes themselves, not the frame.
  EXPECT_EQ(input.TouchCount(), 2);
  input.PushTouchUp(1, A);
  // An unknown finger must not lower the count: of fingers 1 and 2 only the first has lifted, so 1
  // remains.
  input.PushTouchUp(7, A);  // never went down
  EXPECT_EQ(input.TouchCount(), 1);
}

TEST(InputTest, ThePushedPositionIsWhereTheWaitingEventsLeaveThePointer) {
  World world;
  Input& input = world.GetSystem<Input>();
  // With nothing queued the two positions agree.
  EXPECT_EQ(input.PushedPointerPosition(), input.PointerPosition());
  input.PushPointerDown(A);
  EXPECT_EQ(input.PushedPointerPosition(), A) << "before the frame reads it";
  input.PushKeyPress(KeyCode::Space);  // keys do not move the pointer
  EXPECT_EQ(input.PushedPointerPosition(), A);
  world.Step(1.0F / 60.0F);
  // The earlier press has been read by now, so this move alone is waiting and decides the pushed
  // position.
  input.PushPointerMove(B);
  EXPECT_EQ(input.PushedPointerPosition(), B);
  world.Step(1.0F / 60.0F);
  // The step has emptied the queue, and the pushed position stays at the last point instead of
  // falling back to an older one.
  EXPECT_EQ(input.PushedPointerPosition(), B);
}

TEST(InputTest, KeysGoDownAndUpAndTheBackKeyIsEscape) {
  World world;
  Input& input = world.GetSystem<Input>();
  input.PushKeyDown(KeyCode::Space);
  world.Step(1.0F / 60.0F);
  // GetKeyDown holds just for the frame of the press, GetKey for as long as the key is down. The
  // next steps tell the two apart.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  input.PushKeyDown(KeyCode::Space);  // a repeat while held is no new press
  world.Step(1.0F / 60.0F);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  input.PushKeyUp(KeyCode::Space);
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));

  // PushKeyPress stands for a down and an up together. Two presses of one key cannot show in a
  // single frame, so the first fills the next frame, with both its edges, and the second waits for
  // the one after.
  input.PushKeyPress(KeyCode::Escape);
  input.PushKeyPress(KeyCode::Escape);
  world.Step(1.0F / 60.0F);
  // Called on the type, without the `input` reference, and still has to see the keys pushed to
  // this world.
  EXPECT_TRUE(Input::KeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(Input::KeyDown(KeyCode::Escape)) << "the second back press comes a frame later";
  world.Step(1.0F / 60.0F);
  // Both presses are used up after two frames, so the third shows none.
  EXPECT_FALSE(Input::KeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace Velmora::Tests
