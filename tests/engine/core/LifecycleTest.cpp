// The order of behaviour hooks: on scene loads, Instantiate, activation,
// destruction and across frames, as a table of scripted cases.
#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "tests/common/HookRecorder.h"

namespace Velmora::Tests {
namespace {

using Engine::GameObject;
using Engine::World;

constexpr float kFrame = 1.0F / 60.0F;

// One script and the journal it must leave. The whole list is compared, so an extra hook fails a
// case just as a missing or misplaced one does.
struct LifecycleCase {
  const char* name;
  std::function<void(World&, Journal&)> play;
  std::vector<std::string> expected;
};

// The registered callback keeps a reference to the caller's journal and stays in the registry
// after this returns. Whoever calls this must unregister "LifecycleScene" before the scene could
// be built again with that journal gone.
void RegisterTwoObjectScene(Journal& journal) {
  Engine::SceneRegistry::Register("LifecycleScene", [&journal](World& world) {
    GameObject* a = world.CreateGameObject("A");
    AddRecorder(*a, journal);
    // B hangs under A, so the expected lists also pin that the parent wakes before its child.
    GameObject* b = world.CreateGameObject("B", &a->GetTransform());
    AddRecorder(*b, journal);
    return true;
  });
}

// The table is built on the first call and shared after that. The scripts keep no state of their
// own between runs; what they need comes in through the world and the journal.
const std::vector<LifecycleCase>& Cases() {
  static const std::vector<LifecycleCase> cases = {
      {"SceneLoadWakesThenNotifiesThenStarts",
       [](World& world, Journal& journal) {
         RegisterTwoObjectScene(journal);
         world.AddSceneLoadedListener([&journal](const std::string& name) { journal.Add("loaded " + name); });
         world.LoadScene("LifecycleScene");
         world.Step(kFrame);  // the load happens at the end of this frame
         // The separator pins the frame boundary: waking and the loaded notice belong to the frame
         // that loads, while both Starts wait for the next one and precede its first Update.
         journal.Add("--");
         world.Step(kFrame);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "loaded LifecycleScene", "--", "A.Start", "B.Start",
        "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
      {"InstantiateWakesBeforeReturningAndStartsNextFrame",
       [](World& world, Journal& journal) {
         GameObject* spawner = world.CreateGameObject("Spawner");
         auto* recorder = AddRecorder(*spawner, journal);
         // Without this flag the second frame would spawn another child. The recorder's callback
         // holds it by reference, which works because both steps run before this script returns.
         bool spawned = false;
         recorder->onUpdate = [&](HookRecorder&) {
           if (spawned) return;
           spawned = true;
           GameObject* child = world.CreateGameObject("Child");
           AddRecorder(*child, journal);
           // Written straight after the child gets its recorder, so Child.Awake and Child.OnEnable
           // standing before it show that waking happens inside the call and not later in the
           // frame.
           journal.Add("returned");
         };
         world.Step(kFrame);
         world.Step(kFrame);
       },
       {"Spawner.Awake", "Spawner.OnEnable", "Spawner.Start", "Spawner.Update", "Child.Awake", "Child.OnEnable",
        "returned", "Spawner.LateUpdate", "Child.Start", "Spawner.Update", "Child.Update", "Spawner.LateUpdate",
        "Child.LateUpdate"}},
      {"DeactivatingMidFrameSkipsTheRestOfTheFrame",
       [](World& world, Journal& journal) {
         GameObject* a = world.CreateGameObject("A");
         GameObject* b = world.CreateGameObject("B");
         // A's recorder is added first, so A updates before B. B then gets OnDisable in the middle
         // of A's Update, and neither its Update nor its LateUpdate follows, although its Start
         // has already run.
         AddRecorder(*a, journal)->onUpdate = [b](HookRecorder&) { b->SetActive(false); };
         AddRecorder(*b, journal);
         world.Step(kFrame);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.OnDisable",
        "A.LateUpdate"}},
      {"ActivatingMidFrameWakesAtOnceAndStartsNextFrame",
       [](World& world, Journal& journal) {
         GameObject* a = world.CreateGameObject("A");
         GameObject* b = world.CreateGameObject("B");
         b->SetActive(false);
         // B's recorder is added before A's on purpose. In the second frame B updates first,
         // although A was created and woken earlier, so the order follows the adding of the
         // recorders.
         AddRecorder(*b, journal);
         AddRecorder(*a, journal)->onUpdate = [b](HookRecorder&) { b->SetActive(true); };
         world.Step(kFrame);
         journal.Add("--");
         world.Step(kFrame);
       },
       {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "--", "B.Start",
        "B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"}},
      {"DestroyDuringUpdateTakesEffectAtFrameEnd",
       [](World& world, Journal& journal) {
         GameObject* a = world.CreateGameObject("A");
         GameObject* b = world.CreateGameObject("B");
         AddRecorder(*a, journal)->onUpdate = [b](HookRecorder& self) {
           // The frame check limits this to the first frame. B is gone by the second one, and the
           // captured pointer must not be used then.
           if (self.GetWorld().GetTime().frameCount == 1) Engine::Destroy(b);
         };
         AddRecorder(*b, journal);
         world.Step(kFrame);
         journal.Add("--");
         world.Step(kFrame);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
        "B.LateUpdate", "B.OnDisable", "B.OnDestroy", "--", "A.Update", "A.LateUpdate"}},
      {"StartRunsOnceBeforeTheFirstUpdate",
       [](World& world, Journal& journal) {
         AddRecorder(*world.CreateGameObject("A"), journal);
         world.Step(kFrame);
         world.Step(kFrame);
       },
       {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
      {"AnInactiveObjectNeverWakesUntilActivated",
       [](World& world, Journal& journal) {
         GameObject* parent = world.CreateGameObject("P");
         // The parent is switched off before the child exists, so the child's recorder is added
         // asleep and the step below journals nothing. Activating the parent wakes the child
         // within the call; with no step after it, no Start is expected.
         parent->SetActive(false);
         GameObject* child = world.CreateGameObject("C", &parent->GetTransform());
         AddRecorder(*child, journal);
         world.Step(kFrame);
         journal.Add("--");
         parent->SetActive(true);
       },
       {"--", "C.Awake", "C.OnEnable"}},
      {"SurvivorsAreKeptAcrossLoads",
       [](World& world, Journal& journal) {
         RegisterTwoObjectScene(journal);
         GameObject* keeper = world.CreateGameObject("Keeper");
         AddRecorder(*keeper, journal);
         Engine::DontDestroyOnLoad(keeper);
         AddRecorder(*world.CreateGameObject("Old"), journal);
         // This frame gets Awake and Start out of the way, so that after the clear the journal
         // holds just the frame in which the scene changes.
         world.Step(kFrame);
         journal.Clear();
         // The load waits for the end of the next step. Keeper and Old therefore still get a full
         // frame, then Old is disabled and destroyed before the new scene's A wakes.
         world.LoadScene("LifecycleScene");
         world.Step(kFrame);
         journal.Add(GameObject::Find("Keeper") != nullptr ? "keeper kept" : "keeper lost");
         journal.Add(GameObject::Find("Old") == nullptr ? "old gone" : "old kept");
       },
       {"Keeper.Update", "Old.Update", "Keeper.LateUpdate", "Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy",
        "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "keeper kept", "old gone"}},
      {"DelayedDestructionWaitsForScaledTime",
       [](World& world, Journal& journal) {
         GameObject* a = world.CreateGameObject("A");
         // The reference turns null when the object goes, which the raw pointer could not show.
         Engine::Ref<GameObject> ref(a);
         Engine::Destroy(a, 0.5F);
         for (int i = 0; i < 24; ++i) world.Step(kFrame);  // 0.4 s
         journal.Add(ref ? "alive at 0.4" : "gone at 0.4");
         world.GetTime().timeScale = 0.0F;
         // A whole second of frozen frames would be far past the delay if it ran on unscaled time.
         for (int i = 0; i < 60; ++i) world.Step(kFrame);
         journal.Add(ref ? "alive while frozen" : "gone while frozen");
         world.GetTime().timeScale = 1.0F;
         // 24 + 7 = 31 scaled frames, about 0.517 s. One frame more than the exact 30 keeps float
         // rounding in the summed time from deciding the result.
         for (int i = 0; i < 7; ++i) world.Step(kFrame);  // past 0.5 s
         journal.Add(ref ? "alive at 0.52" : "gone at 0.52");
       },
       {"alive at 0.4", "alive while frozen", "gone at 0.52"}},
      {"DisablingABehaviourStopsItsUpdatesOnly",
       [](World& world, Journal& journal) {
         GameObject* a = world.CreateGameObject("A");
         auto* recorder = AddRecorder(*a, journal);
         world.Step(kFrame);
         journal.Clear();
         // OnDisable comes within this call and the step after it adds nothing. Enabling again
         // gives OnEnable and the updates, but no second Awake or Start.
         recorder->SetEnabled(false);
         world.Step(kFrame);
         recorder->SetEnabled(true);
         world.Step(kFrame);
       },
       {"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}},
  };
  return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
  Journal journal;
  {
    // The world must end before the journal, because its end still disables the recorders, and
    // they write to it. The comparison comes inside the block so that those closing lines do not
    // count.
    World world;
    GetParam().play(world, journal);
    EXPECT_EQ(journal.lines, GetParam().expected);
  }
  // Runs after cases that registered no scene as well, so unregistering an absent name has to stay
  // harmless.
  Engine::SceneRegistry::Unregister("LifecycleScene");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldTest, ReferencesToDestroyedObjectsReadAsNull) {
  World world;
  GameObject* a = world.CreateGameObject("A");
  auto* recorder = a->AddComponent<HookRecorder>();
  Engine::Ref<GameObject> objectRef(a);
  Engine::Ref<HookRecorder> componentRef(recorder);
  Engine::Destroy(a);
  EXPECT_TRUE(objectRef);  // until the end of the frame
  world.Step(kFrame);
  EXPECT_FALSE(objectRef);
  // The component goes with its object, so a reference to it turns null without the component
  // being destroyed by itself.
  EXPECT_FALSE(componentRef);
  // Following a null reference throws instead of reaching into a destroyed component.
  EXPECT_THROW((void)componentRef->Enabled(), Engine::NullReferenceError);
}

TEST(WorldTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  Journal journal;  // outlives the world, whose end still disables the recorders
  World world;
  GameObject* a = world.CreateGameObject("A");
  // A is added first, so its Update throws before B's turn. B.Update in the journal thus shows
  // that the exception did not cut the pass short.
  AddRecorder(*a, journal)->onUpdate = [](HookRecorder&) { throw std::runtime_error("boom"); };
  AddRecorder(*world.CreateGameObject("B"), journal);
  world.Step(kFrame);
  EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "B.Update"), journal.lines.end());
}

TEST(WorldTest, ReloadingTheActiveSceneRebuildsIt) {
  Journal journal;
  {
    World world;
    RegisterTwoObjectScene(journal);
    ASSERT_TRUE(world.LoadSceneNow("LifecycleScene"));
    // Kept for its address only. The reload destroys this object, so the pointer may be compared
    // afterwards but not followed.
    GameObject* first = GameObject::Find("A");
    world.ReloadScene();
    // ReloadScene only asks for the load; this step carries it out, unlike LoadSceneNow, which has
    // built the scene by the time it returns.
    world.Step(kFrame);
    EXPECT_EQ(world.ActiveSceneName(), "LifecycleScene");
    // The first load and the reload count as one each.
    EXPECT_EQ(world.SceneLoadCount(), 2);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("A"), first);
    // An unknown scene name is reported by the return value, not by an exception.
    EXPECT_FALSE(world.LoadSceneNow("NoSuchScene"));
  }
  Engine::SceneRegistry::Unregister("LifecycleScene");
}

}  // namespace
}  // namespace Velmora::Tests
