// Sequences: where appended, joined and inserted tweens, intervals and
// callbacks fall in time, the vending machine's can, restarting loops and
// completing or killing a sequence.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/common/FrameDriver.h"

namespace Velmora::Tests {
namespace {

using namespace Engine;  // NOLINT: tween code reads best with the library's names bare

// The tests build sequences on the transforms of a fresh World, step it at 60 frames a second and
// check positions and the frame in which each callback ran. Ends turns callbacks into "frame:name"
// lines, so 0.25 s is expected as frame 15. A quaternion and its negative describe the same
// rotation, which is why SameRotation accepts either sign.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return a == b || a == -b; }

struct Ends {
  std::vector<std::string> lines;
  // The callback reads the frame when it runs, not when Mark is called. It holds this object's
  // address and the bare name pointer, so the Ends must outlive the tweens and the name should be
  // a literal.
  std::function<void()> Mark(const char* name) {
    return [this, name] { lines.push_back(fmt::format("{}:{}", Time::FrameCount(), name)); };
  }
};

TEST(SequenceTest, AppendJoinInsertIntervalAndCallbackFallWhereTheySay) {
  World world;
  Transform& t = world.CreateGameObject("T")->GetTransform();
  float value = 0.0F;
  // These tweens share one value that is not checked; they are here only for the times at which
  // they end.
  auto floatTween = [&](float seconds) {
    return Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0F, seconds);
  };
  Ends ends;
  Sequence sequence = Tweens::NewSequence();
  // Join takes the start of the part appended before it, delay included, so the joined float tween
  // begins at 1.25 s. Insert counts from the start of the sequence and does not move its end. The
  // whole lasts 1.75 s, or 105 frames, and its own callback follows that of the last part in the
  // same frame.
  sequence
      .Append(Tweens::LocalMoveX(t, 1.0F, 0.5F).OnComplete(ends.Mark("a")))                        // 0 .. 0.5
      .Join(Tweens::LocalMoveY(t, 1.0F, 0.25F).OnComplete(ends.Mark("joined")))                    // 0 .. 0.25
      .AppendInterval(0.5F)                                                                        // 0.5 .. 1.0
      .AppendCallback(ends.Mark("callback"))                                                       // at 1.0
      .Append(Tweens::LocalMoveZ(t, 1.0F, 0.5F).SetDelay(0.25F).OnComplete(ends.Mark("delayed")))  // 1.25 .. 1.75
      .Join(floatTween(0.25F).OnComplete(ends.Mark("joins-the-move")))                             // 1.25 .. 1.5
      .Insert(0.1F, floatTween(0.2F).OnComplete(ends.Mark("inserted")))                            // 0.1 .. 0.3
      .OnComplete(ends.Mark("sequence"));
  // Runs far past frame 105, so a callback that fired again would be seen.
  world.Run(200);
  EXPECT_EQ(ends.lines, (std::vector<std::string>{"15:joined", "18:inserted", "30:a", "60:callback",
                                                  "90:joins-the-move", "105:delayed", "105:sequence"}));
  EXPECT_EQ(t.LocalPosition(), Vector3(1.0F, 1.0F, 1.0F));
}

// The vending machine hands over the can: drop, come out along a path, then
// move and turn together; the last turn ends 3.9 s after the press.
TEST(SequenceTest, TheCanSequenceEndsWhenItsPartsAddUp) {
  World world;
  FrameDriver driver(world);
  Transform& can = world.CreateGameObject("Can")->GetTransform();
  const Vector3 start{0.0F, 1.0F, 0.0F};
  can.SetLocalPosition(start);
  int handedOverFrame = 0;
  driver.Step([&] {
    // The delay and the drop take 2.0 s, the path 0.7 s, then the second delay and the move 1.2 s:
    // 3.9 s, or 234 frames. The turn is joined to the move after its delay, so both end together.
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveBy(can, {0.0F, -0.4F, 0.0F}, 1.0F).SetDelay(1.0F).SetEase(Ease::OutBounce))
        .Append(Tweens::LocalPath(can, {{0.0F, 0.3F, 0.4F}, {0.0F, 0.7F, 0.9F}}, 0.7F,
                                  PathOptions{.relative = true, .resolution = 10})
                    .SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(can, {-0.35F, 0.89F, 1.16F}, 1.0F).SetDelay(0.2F).SetEase(Ease::Linear))
        .Join(Tweens::LocalRotate(can, {-11.0F, 86.0F, 60.0F}, 1.0F).SetEase(Ease::Linear).OnComplete([&] {
          handedOverFrame = Time::FrameCount();
        }));
  });
  const int pressed = driver.Frame();
  // Only steps forward, so the calls must come with rising times. Adding a half rounds to the
  // nearest frame, which keeps 2.85 s at frame 171 after the press even if the product falls just
  // short.
  auto at = [&](float seconds) {
    while (driver.Frame() < pressed + static_cast<int>(seconds * 60.0F + 0.5F)) driver.Step();
    return can.LocalPosition();
  };
  // Summed frame times land a hair either side of a boundary: near there, compare closely.
  auto expectNear = [](const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4F) << actual.x << " " << actual.y << " " << actual.z;
  };
  EXPECT_EQ(at(0.95F), start);  // still waiting out the delay
  const Vector3 dropped = start + Vector3(0.0F, -0.4F, 0.0F);
  expectNear(at(2.0F), dropped);
  // Relative path points are measured from where the path begins, not from each other, so only the
  // last offset counts: (0, 0.6, 0) becomes (0, 1.3, 0.9).
  const Vector3 out = dropped + Vector3(0.0F, 0.7F, 0.9F);
  expectNear(at(2.7F), out);
  EXPECT_EQ(at(2.85F), out);  // the path has ended exactly; the move waits 0.2 s
  // The move begins at 2.9 s, so a tenth of it is done: x has gone from 0 to -0.035.
  EXPECT_NEAR(at(3.0F).x, out.x + (-0.35F - out.x) * 0.1F, 1e-4F);
  EXPECT_EQ(at(3.9F), Vector3(-0.35F, 0.89F, 1.16F));
  EXPECT_TRUE(SameRotation(can.LocalRotation(), EulerToQuaternion({-11.0F, 86.0F, 60.0F})));
  EXPECT_EQ(handedOverFrame, pressed + 234);
}

TEST(SequenceTest, RestartingLoopsReplayFromTheStartValues) {
  World world;
  Transform& t = world.CreateGameObject("T")->GetTransform();
  Ends ends;
  std::vector<float> xAtLoopStarts;
  Sequence sequence = Tweens::NewSequence()
                          .Append(Tweens::LocalMoveX(t, 1.0F, 0.25F).SetEase(Ease::Linear))
                          .Append(Tweens::LocalMoveX(t, 2.0F, 0.25F).SetEase(Ease::Linear))
                          .AppendCallback(ends.Mark("end of loop"))
                          .SetLoops(2)
                          .OnComplete(ends.Mark("done"));
  world.Run(38);  // 0.13 s into the second loop
  // A loop is 30 frames, so this is 8 frames into the second one. The first move again runs from 0
  // to 1: 8/15 is 0.533. Starting from the 2 where the first loop ended would give another value.
  EXPECT_NEAR(t.LocalPosition().x, 0.5F + 1.0F / 30.0F, 1e-4F);
  world.Run(40);
  EXPECT_EQ(ends.lines, (std::vector<std::string>{"30:end of loop", "60:end of loop", "60:done"}));
  EXPECT_EQ(t.LocalPosition().x, 2.0F);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTest, CompletingPlaysEverythingToItsEndAndKillingStopsIt) {
  World world;
  Transform& a = world.CreateGameObject("A")->GetTransform();
  Transform& b = world.CreateGameObject("B")->GetTransform();
  Ends ends;
  Sequence completed = Tweens::NewSequence()
                           .Append(Tweens::LocalMoveX(a, 1.0F, 1.0F))
                           .AppendCallback(ends.Mark("callback"))
                           .Append(Tweens::ScaleY(a, 3.0F, 1.0F))
                           .OnComplete(ends.Mark("completed"));
  Sequence killed = Tweens::NewSequence()
                        .Append(Tweens::LocalMoveX(b, 1.0F, 1.0F))
                        .AppendCallback(ends.Mark("never"))
                        .OnComplete(ends.Mark("never"));
  world.Run(10);
  // Frame 10 is still inside the first move, yet the scale that would begin a second later also
  // reaches its end. The callbacks run within this call, hence their frame 10.
  completed.Kill(true);
  // Read before the kill, so the later comparison also catches a jump made by Kill itself.
  const float bStoodAt = b.LocalPosition().x;
  killed.Kill();
  world.Run(120);
  EXPECT_EQ(a.LocalPosition().x, 1.0F);
  EXPECT_EQ(a.LocalScale().y, 3.0F);
  EXPECT_EQ(b.LocalPosition().x, bStoodAt);
  EXPECT_EQ(ends.lines, (std::vector<std::string>{"10:callback", "10:completed"}));
}

TEST(SequenceTest, AKilledOrOrphanedPartIsSkippedAndTheRestPlays) {
  World world;
  Transform& keeper = world.CreateGameObject("Keeper")->GetTransform();
  GameObject* bill = world.CreateGameObject("Bill");
  // Kept in a variable so that it can be killed on its own after the sequence has taken it in.
  Tween part = Tweens::LocalMoveX(keeper, 5.0F, 0.5F);
  Sequence sequence = Tweens::NewSequence()
                          .Append(part)
                          .Join(Tweens::LocalMoveX(bill->GetTransform(), 5.0F, 0.5F))
                          .Append(Tweens::LocalMoveY(keeper, 1.0F, 0.5F));
  part.Kill();
  world.Run(5);
  // Comes five frames into Bill's move, so this part loses its target while playing; the other was
  // killed before it moved anything.
  Destroy(bill);
  // Makes 65 frames in all, enough for the full second of the sequence, so the last move
  // completes.
  world.Run(60);
  EXPECT_EQ(keeper.LocalPosition(), Vector3(0.0F, 1.0F, 0.0F));
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace Velmora::Tests
