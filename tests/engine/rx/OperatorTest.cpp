// Stream operators as a table: what each emits, in which frame, and when it
// completes, driven by two subjects and a stop signal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/rx/Subject.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/StreamRecorder.h"

namespace Velmora::Tests {
namespace {

using Engine::Observable;
using Engine::Subject;
using Engine::Unit;
using Engine::World;

// Runs one parameterised test over a table of stream operators. Each row builds a stream from
// these subjects, plays values into them and lists the expected lines, "frame:value" or
// "frame:done". The recorder subscribes before the play starts, so frame 0 lines are possible.
// Afterwards the test checks which of a and b are still observed, then disposes the recorder and
// requires all three subjects to be free.
struct Sources {
  Subject<std::string> a;
  Subject<std::string> b;
  Subject<Unit> stop;
};

struct OperatorCase {
  // Also becomes the test's name in GoogleTest, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  // The stream it returns draws on the given subjects, so they must stay alive as long as the
  // recorder listens.
  std::function<Observable<std::string>(Sources&)> build;
  // Pushes values, inside frames (d.Step) or before the first (frame 0).
  std::function<void(FrameDriver&, Sources&)> play;
  std::vector<std::string> expected;
  // Whether the sources still have subscribers at the end (a finished
  // operator must have let go of them).
  bool aStillObserved = false;
  // Rows are filled by position, so one that sets this flag must write out a's flag before it, as
  // the Amb row with "false, true" does.
  bool bStillObserved = false;
};

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid.
const std::vector<OperatorCase>& Cases() {
  static const std::vector<OperatorCase> cases = {
      {"TakeTwoCompletesAfterTheSecondValue",
       [](Sources& s) { return s.a.AsObservable().Take(2); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] { s.a.OnNext("x"); });
         d.Step([&] {
           s.a.OnNext("y");
           // The second value has already completed the stream, so this third one is dropped
           // although it comes in the same frame.
           s.a.OnNext("z");
         });
       },
       {"1:x", "2:y", "2:done"}},
      {"TakeZeroCompletesAtOnce",
       [](Sources& s) { return s.a.AsObservable().Take(0); },
       [](FrameDriver&, Sources& s) { s.a.OnNext("x"); },
       {"0:done"}},
      {"FirstIgnoresLaterValues",
       [](Sources& s) { return s.a.AsObservable().First(); },
       [](FrameDriver&, Sources& s) {
         s.a.OnNext("x");
         s.a.OnNext("y");
       },
       {"0:x", "0:done"}},
      {"TakeUntilCutsOffAtTheFirstSignal",
       [](Sources& s) { return s.a.AsObservable().TakeUntil(s.stop.AsObservable()); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] { s.a.OnNext("x"); });
         d.Step([&] {
           // Order within the frame decides: the signal comes first, so "y" is lost and only the
           // completion is recorded.
           s.stop.OnNext(Unit{});
           s.a.OnNext("y");
         });
       },
       {"1:x", "2:done"}},
      {"TakeUntilIgnoresASignalThatCompletesWithoutValue",
       [](Sources& s) { return s.a.AsObservable().TakeUntil(s.stop.AsObservable()); },
       [](FrameDriver&, Sources& s) {
         // Only a value counts as the signal. A stop that ends without one leaves the stream open,
         // so "x" passes and a is still observed.
         s.stop.OnCompleted();
         s.a.OnNext("x");
       },
       {"0:x"},
       true},
      {"TakeUntilCompletesWithItsSource",
       [](Sources& s) { return s.a.AsObservable().TakeUntil(s.b.AsObservable()); },
       [](FrameDriver&, Sources& s) { s.a.OnCompleted(); },
       {"0:done"}},
      {"AmbFollowsTheFirstToDeliverAndDropsTheOther",
       [](Sources& s) { return Engine::Amb(s.a.AsObservable(), s.b.AsObservable()); },
       [](FrameDriver& d, Sources& s) {
         // b delivers first and wins, and a is let go at once: "a1" in the next frame reaches
         // nobody, and only b is still observed.
         d.Step([&] { s.b.OnNext("b1"); });
         d.Step([&] {
           s.a.OnNext("a1");
           s.b.OnNext("b2");
         });
       },
       {"1:b1", "2:b2"},
       false,
       true},
      {"AmbWonByACompletionCompletes",
       [](Sources& s) { return s.a.AsObservable().Amb(s.b.AsObservable()); },
       [](FrameDriver&, Sources& s) {
         // Completing counts as delivering first, so the empty a wins, the result completes at
         // once and "b1" is dropped.
         s.a.OnCompleted();
         s.b.OnNext("b1");
       },
       {"0:done"}},
      {"AmbWonWhileSubscribingNeverSubscribesTheRest",
       [](Sources& s) { return Engine::Amb(Observable<std::string>::Return("now"), s.a.AsObservable()); },
       [](FrameDriver&, Sources& s) { s.a.OnNext("late"); },
       {"0:now", "0:done"}},
      {"SelectMapsEachValue",
       [](Sources& s) { return s.a.AsObservable().Select([](const std::string& v) { return v + v; }); },
       [](FrameDriver&, Sources& s) {
         s.a.OnNext("x");
         s.a.OnCompleted();
       },
       {"0:xx", "0:done"}},
      {"WhereKeepsMatchingValues",
       [](Sources& s) { return s.a.AsObservable().Where([](const std::string& v) { return v != "skip"; }); },
       [](FrameDriver&, Sources& s) {
         for (const char* v : {"x", "skip", "y"}) s.a.OnNext(v);
       },
       {"0:x", "0:y"},
       true},
      {"SkipDropsTheFirstValues",
       [](Sources& s) { return s.a.AsObservable().Skip(2); },
       [](FrameDriver&, Sources& s) {
         for (const char* v : {"1", "2", "3", "4"}) s.a.OnNext(v);
       },
       {"0:3", "0:4"},
       true},
      {"DistinctUntilChangedDropsRepeats",
       [](Sources& s) { return s.a.AsObservable().DistinctUntilChanged(); },
       [](FrameDriver&, Sources& s) {
         // Each value is compared only with the one before it, so "x" passes again after "y".
         for (const char* v : {"x", "x", "y", "x", "x"}) s.a.OnNext(v);
       },
       {"0:x", "0:y", "0:x"},
       true},
      {"MergeInterleavesAndCompletesWhenBothHave",
       [](Sources& s) { return s.a.AsObservable().Merge(s.b.AsObservable()); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] {
           s.a.OnNext("a1");
           s.b.OnNext("b1");
           // One side finishing does not end the merge: "b2" still passes a frame later, and the
           // stream completes only with b.
           s.a.OnCompleted();
         });
         d.Step([&] {
           s.b.OnNext("b2");
           s.b.OnCompleted();
         });
       },
       {"1:a1", "1:b1", "2:b2", "2:done"}},
      {"DelayFrameDeliversFramesLaterInOrder",
       [](Sources& s) { return s.a.AsObservable().DelayFrame(2); },
       [](FrameDriver& d, Sources& s) {
         // Frame 1's values are due in frame 1 + 2 = 3, in the order they came, and "z" from frame
         // 2 in frame 4.
         d.Step([&] {
           s.a.OnNext("x");
           s.a.OnNext("y");
         });
         d.Step([&] { s.a.OnNext("z"); });
         d.Steps(3);
       },
       {"3:x", "3:y", "4:z"},
       true},
      {"DelayFrameCompletesAfterItsPendingValues",
       [](Sources& s) { return s.a.AsObservable().DelayFrame(1); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] {
           s.a.OnNext("x");
           // The completion is delayed like the value and stays behind it: both arrive in frame 1
           // + 1 = 2, where an immediate completion would lose "x".
           s.a.OnCompleted();
         });
         d.Steps(2);
       },
       {"2:x", "2:done"}},
      // The clear booking: a clear cut off by game over and delayed a frame.
      {"ClearThenGameOverInOneFrameStillDeliversTheClear",
       [](Sources& s) { return s.a.AsObservable().TakeUntil(s.stop.AsObservable()).DelayFrame(1); },
       [](FrameDriver& d, Sources& s) {
         // TakeUntil lets "clear" through before the stop completes it, and the delay comes after
         // that cut, so the waiting value is kept. With the two operators swapped, the stop in
         // frame 1 would cut off a value due in frame 2.
         d.Step([&] {
           s.a.OnNext("clear");
           s.stop.OnNext(Unit{});
         });
         d.Steps(2);
       },
       {"2:clear", "2:done"}},
      {"GameOverThenClearDeliversNothing",
       [](Sources& s) { return s.a.AsObservable().TakeUntil(s.stop.AsObservable()).DelayFrame(1); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] {
           // The stop ends the stream before "clear" is sent, so only the completion goes through
           // the delay.
           s.stop.OnNext(Unit{});
           s.a.OnNext("clear");
         });
         d.Steps(2);
       },
       {"2:done"}},
      {"ThrottleFrameCountsABurstOnceAFrameAfterItsLastValue",
       [](Sources& s) { return s.a.AsObservable().ThrottleFrame(1); },
       [](FrameDriver& d, Sources& s) {
         // Each value replaces the waiting one and restarts the wait. Values in frames 1, 2 and 3
         // leave no quiet frame between them, so only the last, "3b", comes out, in frame 3 + 1 =
         // 4.
         d.Step([&] { s.a.OnNext("1"); });
         d.Step([&] { s.a.OnNext("2"); });
         d.Step([&] {
           s.a.OnNext("3");
           s.a.OnNext("3b");
         });
         d.Steps(3);
       },
       {"4:3b"},
       true},
      {"ThrottleFrameSeparatesBurstsWithAQuietFrame",
       [](Sources& s) { return s.a.AsObservable().ThrottleFrame(1); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] { s.a.OnNext("first"); });
         // This quiet frame ends the first burst, which is delivered in frame 2; without it
         // "second" would replace "first".
         d.Step();
         d.Step([&] { s.a.OnNext("second"); });
         d.Steps(2);
       },
       {"2:first", "4:second"},
       true},
      {"ThrottleFrameOfThreeWaitsThreeQuietFrames",
       [](Sources& s) { return s.a.AsObservable().ThrottleFrame(3); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] { s.a.OnNext("x"); });
         d.Step();
         // "x" was due in frame 1 + 3 = 4, but "y" replaces it in frame 3 and starts a new wait,
         // to frame 6.
         d.Step([&] { s.a.OnNext("y"); });
         d.Steps(4);
       },
       {"6:y"},
       true},
      {"ThrottleFrameFlushesOnCompletion",
       [](Sources& s) { return s.a.AsObservable().ThrottleFrame(3); },
       [](FrameDriver& d, Sources& s) {
         d.Step([&] { s.a.OnNext("x"); });
         // "x" would wait until frame 4; completing delivers it at once, ahead of the completion,
         // so the last value is not lost.
         d.Step([&] { s.a.OnCompleted(); });
       },
       {"2:x", "2:done"}},
  };
  return cases;
}

// Has no state of its own; it only carries the table row as the test parameter.
class OperatorTest : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorTest, EmitsAndCompletesAsTabled) {
  const OperatorCase& c = GetParam();
  World world;
  FrameDriver driver(world);
  // Declared before the recorder, so the subjects are still alive when the recorder is destroyed.
  Sources sources;
  StreamRecorder<std::string> recorder(c.build(sources));
  c.play(driver, sources);
  EXPECT_EQ(recorder.Lines(), c.expected);
  EXPECT_EQ(sources.a.HasObservers(), c.aStillObserved);
  // The stop subject has no flag in the table; it is checked only after the disposal below.
  EXPECT_EQ(sources.b.HasObservers(), c.bStillObserved);
  // Whatever happened, disposing lets go of every source.
  recorder.Dispose();
  // For rows still running this is the real check, and it includes TakeUntil's hold on its stop
  // signal as well as on its source.
  EXPECT_FALSE(sources.a.HasObservers());
  EXPECT_FALSE(sources.b.HasObservers());
  EXPECT_FALSE(sources.stop.HasObservers());
}

// Names each test after its row instead of its index, so a failure points straight to the table
// entry.
INSTANTIATE_TEST_SUITE_P(Streams, OperatorTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
