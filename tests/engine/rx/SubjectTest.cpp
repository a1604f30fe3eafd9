// Subjects: delivery order, changes to the subscriber list from inside a
// handler, completion, and a handler that throws.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Engine::Disposable;
using Engine::Subject;

// The tests subscribe lambdas that write into locals captured by reference, push values with
// OnNext, end streams with OnCompleted and compare what was recorded. Delivery is synchronous:
// results are checked straight after the calls, with no world or frame step between. Several tests
// drop the Disposable that Subscribe returns and still expect values, so letting go of that handle
// must not unsubscribe.
TEST(SubjectTest, DeliversInSubscriptionOrder) {
  Subject<int> subject;
  std::vector<std::string> seen;
  for (const char* name : {"a", "b", "c"})
    subject.AsObservable().Subscribe([&seen, name](int v) { seen.push_back(name + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

// Every case runs the same two subscribers and the values 1 and 2. The action happens during value
// 1 only, so value 2 shows the subscriber list that the change left behind.
TEST(SubjectTest, ChangesToTheSubscribersFromInsideAHandler) {
  struct Case {
    const char* name;
    // Runs in the first subscriber's handler.
    std::function<void(Disposable& self, Disposable& second, Subject<int>& subject, std::vector<std::string>& seen)>
        act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"DisposingItselfStopsOnlyItself",
       [](Disposable& self, Disposable&, Subject<int>&, std::vector<std::string>&) { self.Dispose(); },
       {"first1", "second1", "second2"}},
      {"DisposingALaterSubscriberSkipsItAtOnce",
       [](Disposable&, Disposable& second, Subject<int>&, std::vector<std::string>&) { second.Dispose(); },
       {"first1", "first2"}},
      {"ANewSubscriberGetsOnlyTheNextValue",
       [](Disposable& self, Disposable&, Subject<int>& subject, std::vector<std::string>& seen) {
         // With the first subscriber gone, value 2 reaches only "second" and the newcomer. The
         // newcomer joins at the end of the list, so "new2" comes last.
         self.Dispose();
         subject.AsObservable().Subscribe([&seen](int v) { seen.push_back("new" + std::to_string(v)); });
       },
       {"first1", "second1", "second2", "new2"}},
      {"CompletingFromAHandlerEndsTheDelivery",
       [](Disposable&, Disposable&, Subject<int>& subject, std::vector<std::string>&) { subject.OnCompleted(); },
       {"first1", "second-done"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> subject;
    std::vector<std::string> seen;
    // Both handles exist before the subscriptions because the first handler captures them by
    // reference; they must be assigned before OnNext(1) hands them to the action.
    Disposable first;
    Disposable second;
    first = subject.AsObservable().Subscribe([&](int v) {
      seen.push_back("first" + std::to_string(v));
      if (v == 1) c.act(first, second, subject, seen);
    });
    second = subject.AsObservable().Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); },
                                              [&] { seen.push_back("second-done"); });
    // In the completing case "second" gets its completion callback in place of value 1, and the
    // OnNext(2) that follows finds nobody.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(SubjectTest, CompletionEndsSubscriptionsAndCompletesLateSubscribers) {
  Subject<int> subject;
  int completions = 0;
  Disposable early = subject.AsObservable().Subscribe([](int) {}, [&] { ++completions; });
  subject.OnCompleted();
  EXPECT_TRUE(early.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());
  std::vector<int> late;
  // Subscribing after the end calls the completion handler too, which makes the count 2.
  Disposable lateSubscription =
      subject.AsObservable().Subscribe([&](int v) { late.push_back(v); }, [&] { ++completions; });
  subject.OnNext(5);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(late.empty());
  EXPECT_TRUE(lateSubscription.IsDisposed());
}

TEST(SubjectTest, AThrowingHandlerIsLoggedAndTheOthersStillReceive) {
  LogCapture log;
  Subject<int> subject;
  std::vector<int> seen;
  // The throwing subscriber comes first, so the second one sees a value only if the exception is
  // caught around the single handler and not around the whole delivery.
  subject.AsObservable().Subscribe([](int) { throw std::runtime_error("handler broke"); });
  subject.AsObservable().Subscribe([&](int v) { seen.push_back(v); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains("handler broke"));
}

TEST(SubjectTest, SignalHandlersMayTakeNoValue) {
  Subject<Engine::Unit> clicked;
  int clicks = 0;
  bool done = false;
  clicked.AsObservable().Subscribe([&] { ++clicks; }, [&] { done = true; });
  clicked.OnNext(Engine::Unit{});
  clicked.OnNext(Engine::Unit{});
  clicked.OnCompleted();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(done);
}

TEST(SubjectTest, AStreamOfAGoneSubjectNeverEmits) {
  // The subject dies when this lambda returns, so the stream outlives its source. Subscribing must
  // still work, and the lost source must not count as a completion.
  auto stream = [] {
    Subject<int> subject;
    return subject.AsObservable();
  }();
  bool called = false;
  Disposable d = stream.Subscribe([&](int) { called = true; }, [&] { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Velmora::Tests
