// What a task awaits keeps exactly the references it should: the predicate
// and the stream are named before the co_await (a temporary of the co_await
// expression is destroyed twice by g++ 12; see engine/task/Waits.h).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

Task WaitOnNamedPredicate(std::shared_ptr<bool> done, long* countInside) {
  const auto isDone = [done] { return *done; };
  co_await WaitUntil(isDone);
  *countInside = done.use_count();
}

Task WaitOnNamedStream(Observable<int> values, std::shared_ptr<int> offset, int* got) {
  auto shifted = values.Select([offset](int v) { return v + *offset; });
  *got = co_await First(shifted);
}

TEST(AwaitedValuesTest, ANamedPredicateKeepsItsCapturesCountedRight) {
  World world;
  auto done = std::make_shared<bool>(false);
  long countInside = 0;
  StartTask(WaitOnNamedPredicate(done, &countInside));
  world.Step(1.0F / 60.0F);
  *done = true;
  world.Step(1.0F / 60.0F);
  EXPECT_GE(countInside, 3) << "this test, the task's parameter and the predicate at least";
  EXPECT_EQ(done.use_count(), 1) << "the finished task let go of every copy, once each";
}

TEST(AwaitedValuesTest, ANamedStreamKeepsItsCapturesCountedRight) {
  World world;
  Subject<int> subject;
  auto offset = std::make_shared<int>(100);
  int got = 0;
  StartTask(WaitOnNamedStream(subject.AsObservable(), offset, &got));
  world.Step(1.0F / 60.0F);
  subject.OnNext(5);
  EXPECT_EQ(got, 105);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(offset.use_count(), 1);
}

}  // namespace
}  // namespace Velmora::Tests
