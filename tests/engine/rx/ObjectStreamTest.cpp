// Streams of an object's lifetime: enabled, disabled, destroyed, and the
// per-frame stream of a behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/rx/ObjectStreams.h"
#include "tests/common/FrameDriver.h"
#include "tests/common/StreamRecorder.h"

namespace Velmora::Tests {
namespace {

using Engine::GameObject;
using Engine::Unit;
using Engine::World;

// Checks in which frame the streams of an object's or component's lifetime emit and complete. Each
// test subscribes its recorders before the first step, makes its changes inside driver steps and
// compares lines such as "1:()", a Unit in frame 1. In the table, enable and disable follow the
// object's effective state, parents included, and destruction completes all three streams. A new
// object is already active, and subscribing does not replay that as an enable.
TEST(ObjectStreamTest, LifetimeStreamsFollowTheObject) {
  struct Case {
    const char* name;
    std::function<void(GameObject& object, GameObject& parent, FrameDriver& d)> play;
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
    std::vector<std::string> destroyed;
  };
  const std::vector<Case> cases = {
      {"ShownAndHiddenEachTime",
       [](GameObject& o, GameObject&, FrameDriver& d) {
         d.Step([&] { o.SetActive(false); });
         d.Step([&] { o.SetActive(true); });
         d.Step([&] {
           // Two switches in one frame are not merged: both streams report frame 3, although the
           // object ends as it began.
           o.SetActive(false);
           o.SetActive(true);
         });
       },
       {"2:()", "3:()"},
       {"1:()", "3:()"},
       {}},
      {"HidingTheParentCounts",
       [](GameObject&, GameObject& p, FrameDriver& d) {
         // The object's own flag is never touched here; its streams fire because the parent's
         // state changes whether it is active.
         d.Step([&] { p.SetActive(false); });
         d.Step([&] { p.SetActive(true); });
       },
       {"2:()"},
       {"1:()"},
       {}},
      {"ShowingAnObjectUnderAHiddenParentDoesNot",
       [](GameObject& o, GameObject& p, FrameDriver& d) {
         d.Step([&] {
           p.SetActive(false);
           // The parent has already disabled the object, so turning off its own flag as well adds
           // no second line.
           o.SetActive(false);
         });
         // The own flag is on again but the parent is still hidden, so the object stays inactive
         // and the enabled list stays empty.
         d.Step([&] { o.SetActive(true); });
       },
       {},
       {"1:()"},
       {}},
      {"DestroyedDisablesThenCompletesEverything",
       [](GameObject& o, GameObject&, FrameDriver& d) { d.Step([&] { Engine::Destroy(&o); }); },
       {"1:done"},
       {"1:()", "1:done"},
       {"1:()", "1:done"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    FrameDriver driver(world);
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* object = world.CreateGameObject("Object", &parent->GetTransform());
    StreamRecorder<Unit> enabled(Engine::OnEnableAsObservable(*object));
    StreamRecorder<Unit> disabled(Engine::OnDisableAsObservable(*object));
    StreamRecorder<Unit> destroyed(Engine::OnDestroyAsObservable(*object));
    c.play(*object, *parent, driver);
    // In the destruction case this stream completes without a value, since nothing was enabled,
    // while the other two deliver one value and then complete.
    EXPECT_EQ(enabled.Lines(), c.enabled);
    EXPECT_EQ(disabled.Lines(), c.disabled);
    EXPECT_EQ(destroyed.Lines(), c.destroyed);
  }
}

TEST(ObjectStreamTest, WatchingAnInactiveObjectSeesItsFirstShowing) {
  World world;
  FrameDriver driver(world);
  GameObject* panel = world.CreateGameObject("Panel");
  panel->SetActive(false);
  // Subscribing works while the panel is hidden and emits nothing yet. First then ends the stream
  // at the first showing, so "1:done" shares its frame.
  StreamRecorder<Unit> shown(Engine::OnEnableAsObservable(*panel).First());
  driver.Step([&] { panel->SetActive(true); });
  EXPECT_EQ(shown.Lines(), (std::vector<std::string>{"1:()", "1:done"}));
}

TEST(ObjectStreamTest, DestroyStreamOfAComponentDestroyedAlone) {
  World world;
  FrameDriver driver(world);
  GameObject* object = world.CreateGameObject("Object");
  auto* behaviour = object->AddComponent<Engine::Behaviour>();
  StreamRecorder<Unit> component(Engine::OnDestroyAsObservable(*behaviour));
  // Watches the object that owns the component; it must stay silent, because losing one component
  // does not destroy the object.
  StreamRecorder<Unit> owner(Engine::OnDestroyAsObservable(*object));
  driver.Step([&] { Engine::Destroy(behaviour); });
  EXPECT_EQ(component.Lines(), (std::vector<std::string>{"1:()", "1:done"}));
  EXPECT_TRUE(owner.Lines().empty());
}

TEST(ObjectStreamTest, UpdateStreamRunsWhileTheBehaviourIsActiveAndEnabled) {
  World world;
  FrameDriver driver(world);
  GameObject* object = world.CreateGameObject("Car");
  auto* behaviour = object->AddComponent<Engine::Behaviour>();
  StreamRecorder<Unit> updates(Engine::UpdateAsObservable(*behaviour));
  driver.Step();
  // The change is made before the update stream runs, so frame 2 is already without a line, and
  // frame 3 has one as soon as the behaviour is enabled again.
  driver.Step([&] { behaviour->SetEnabled(false); });
  driver.Step([&] { behaviour->SetEnabled(true); });
  driver.Step([&] { object->SetActive(false); });
  // The object is inactive since frame 4, yet its destruction still completes the stream: silence
  // while inactive is a pause and not an end.
  driver.Step([&] { Engine::Destroy(object); });
  EXPECT_EQ(updates.Lines(), (std::vector<std::string>{"1:()", "3:()", "5:done"}));
}

}  // namespace
}  // namespace Velmora::Tests
