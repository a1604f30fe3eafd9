// Disposables: handles, sets, and subscriptions tied to an object's or a
// component's lifetime.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/rx/Subject.h"

namespace Velmora::Tests {
namespace {

using Engine::CompositeDisposable;
using Engine::Disposable;
using Engine::GameObject;
using Engine::Subject;
using Engine::World;

// Checks when a subscription ends: through a copied handle, through a composite set, or through a
// tie made by AddTo to an object or component. Results are read from the handle's IsDisposed, the
// subject's HasObservers, or counters raised by the callbacks. Ties are checked around a
// world.Step of this length, because Destroy takes effect during the frame while DestroyImmediate
// acts at once.
constexpr float kFrame = 1.0F / 60.0F;

// Adds nothing to Behaviour; it gives a tie one particular component, apart from the plain
// Behaviour that one case adds and destroys.
class Marker : public Engine::Behaviour {};

// Copies share one state: disposing either ends both, and the second Dispose does not run the
// callback again.
TEST(DisposableTest, EveryCopyEndsTheSameSubscriptionOnce) {
  int disposed = 0;
  Disposable original([&] { ++disposed; });
  Disposable copy = original;
  EXPECT_FALSE(original.IsDisposed());
  copy.Dispose();
  original.Dispose();
  EXPECT_EQ(disposed, 1);
  EXPECT_TRUE(original.IsDisposed());
  // A handle made from nothing has nothing to end, so it already counts as disposed.
  EXPECT_TRUE(Disposable().IsDisposed());
}

TEST(DisposableTest, DroppingTheHandleKeepsTheSubscription) {
  Subject<int> subject;
  int received = 0;
  {
    // The returned handle is a temporary that dies here. It is not a scope guard: ending the
    // subscription takes an explicit Dispose, a set or a tie.
    subject.AsObservable().Subscribe([&](int) { ++received; });
  }
  subject.OnNext(1);
  EXPECT_EQ(received, 1);
}

TEST(DisposableTest, CompositeClearsDisposesAndDisposesOnDestruction) {
  Subject<int> subject;
  int received = 0;
  // Each call adds a separate subscription to the same counter, so one OnNext raises received once
  // per live subscription.
  auto subscribe = [&] { return subject.AsObservable().Subscribe([&](int) { ++received; }); };
  {
    CompositeDisposable set;
    subscribe().AddTo(set);
    subscribe().AddTo(set);
    EXPECT_EQ(set.Count(), 2);
    set.Clear();
    EXPECT_FALSE(subject.HasObservers());
    subscribe().AddTo(set);  // still usable after Clear
    subject.OnNext(1);
    // One and not three: Clear ended the first two subscriptions, and only the one added
    // afterwards heard the value.
    EXPECT_EQ(received, 1);
    set.Dispose();
    Disposable late = subscribe();
    set.Add(late);  // a disposed set disposes what it is given
    EXPECT_TRUE(late.IsDisposed());
    // The set is still disposed, so this one ends at once too and the value 2 below leaves
    // received at 1.
    subscribe().AddTo(set);
  }
  subject.OnNext(2);
  EXPECT_EQ(received, 1);
  {
    CompositeDisposable scoped;
    subscribe().AddTo(scoped);
  }
  EXPECT_FALSE(subject.HasObservers());
}

TEST(DisposableTest, TiesToALifetimeEndWithTheObjectOrComponent) {
  struct Case {
    const char* name;
    bool tieToComponent;
    // Destroys what the subscription is tied to (or not).
    std::function<void(GameObject& object, Marker& marker)> destroy;
    // Read after destroy and before any step; true only in the DestroyImmediate row.
    bool endedBeforeFrameEnd;
    bool endedAfterFrame;
  };
  const std::vector<Case> cases = {
      {"ObjectDestroyedAtTheEndOfTheFrame", false, [](GameObject& o, Marker&) { Engine::Destroy(&o); }, false, true},
      {"ParentDestroyedTakesTheChild'sTies", false,
       [](GameObject& o, Marker&) { Engine::Destroy(&o.GetTransform().Parent()->GetGameObject()); }, false, true},
      {"ComponentDestroyedAlone", true, [](GameObject&, Marker& m) { Engine::Destroy(&m); }, false, true},
      {"ComponentEndsWithItsObject", true, [](GameObject& o, Marker&) { Engine::Destroy(&o); }, false, true},
      {"ObjectDestroyedImmediately", false, [](GameObject& o, Marker&) { o.GetWorld().DestroyImmediate(&o); }, true,
       true},
      {"AnotherComponentDestroyedKeepsIt", true,
       [](GameObject& o, Marker&) { Engine::Destroy(o.AddComponent<Engine::Behaviour>()); }, false, false},
      {"DeactivatingKeepsIt", false, [](GameObject& o, Marker&) { o.SetActive(false); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* object = world.CreateGameObject("Child", &parent->GetTransform());
    auto* marker = object->AddComponent<Marker>();
    Subject<int> subject;
    Disposable d = subject.AsObservable().Subscribe([](int) {});
    if (c.tieToComponent)
      d.AddTo(*marker);
    else
      d.AddTo(*object);
    c.destroy(*object, *marker);
    EXPECT_EQ(d.IsDisposed(), c.endedBeforeFrameEnd);
    world.Step(kFrame);
    EXPECT_EQ(d.IsDisposed(), c.endedAfterFrame);
    // The subject's side must agree with the handle: an ended tie also takes its observer out of
    // the subject, and a kept one leaves it there.
    EXPECT_EQ(subject.HasObservers(), !c.endedAfterFrame);
  }
}

TEST(DisposableTest, TyingToADestroyedObjectDisposesAtOnce) {
  World world;
  GameObject* object = world.CreateGameObject("Gone");
  // The object stays in memory while a shared handle holds it, as a stale pointer would find it.
  auto keep = std::static_pointer_cast<GameObject>(object->shared_from_this());
  // Reads null once the object is destroyed, even though its memory is still held, which proves
  // the set-up before the tie is tried.
  Engine::Ref<GameObject> ref(object);
  world.DestroyImmediate(object);
  ASSERT_EQ(ref.Get(), nullptr);
  Subject<int> subject;
  // Dereferencing object is valid here only because keep still holds its memory. AddTo finds the
  // object destroyed and disposes instead of waiting for an end that has already passed.
  Disposable d = subject.AsObservable().Subscribe([](int) {}).AddTo(*object);
  EXPECT_TRUE(d.IsDisposed());
}

TEST(DisposableTest, AnEndedSubscriptionLetsGoOfItsObject) {
  World world;
  GameObject* object = world.CreateGameObject("Owner");
  Subject<int> subject;
  int afterDispose = 0;
  Disposable d = subject.AsObservable().First().Subscribe([](int) {}).AddTo(*object);
  d.OnDisposed([&] { ++afterDispose; });
  subject.OnNext(1);  // First completes: the tie is released
  EXPECT_TRUE(d.IsDisposed());
  EXPECT_EQ(afterDispose, 1);
  // The object outlived its subscription. Its destruction must not run the dispose callback again,
  // so the count stays at 1.
  Engine::Destroy(object);
  world.Step(kFrame);
  EXPECT_EQ(afterDispose, 1);
}

}  // namespace
}  // namespace Velmora::Tests
