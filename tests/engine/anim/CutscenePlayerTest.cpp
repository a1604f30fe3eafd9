// The cut-scene player: markers reach their receivers once each in time
// order, tracks pose their objects, the time runs to the duration, and
// play, pause, stop, loop and the enabled flag do what they say.
#include <gtest/gtest.h>

#include "engine/anim/CutscenePlayer.h"
#include "engine/anim/MarkerReceiver.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Writes "Object:Marker" into a journal shared by every receiver of a test.
class MarkerJournal : public Behaviour, public IMarkerReceiver {
 public:
  // Not owned. It must be set before the first marker arrives, because OnMarker uses it without a
  // check.
  std::vector<std::string>* journal = nullptr;
  // Optional hook, run after the entry is written, so a marker whose hook stops the player still
  // appears in the journal.
  std::function<void(std::string_view)> onMarker;
  void OnMarker(std::string_view name, const Json& /*data*/) override {
    journal->push_back(GetGameObject().Name() + ":" + std::string(name));
    if (onMarker) onMarker(name);
  }
};

// The shape that ReadMarkerData fills from a marker's JSON; Describe ties each JSON field name to
// its member.
struct AnimationMark {
  std::string animationState;
  float fadeDuration = 0.0F;
  static void Describe(Fields<AnimationMark>& f) {
    f.Field("animationState", &AnimationMark::animationState).Field("fadeDuration", &AnimationMark::fadeDuration);
  }
};

struct Stage {
  // The receivers keep this vector's address, so a Stage must stay where it was built for as long
  // as its world is stepped.
  std::vector<std::string> journal;
  GameObject* girl = nullptr;
  GameObject* boy = nullptr;
  CutscenePlayer* player = nullptr;

  explicit Stage(World& world, CutsceneWrapMode mode = CutsceneWrapMode::Hold) {
    girl = world.CreateGameObject("Girl");
    boy = world.CreateGameObject("Boy");
    for (GameObject* o : {girl, boy}) o->AddComponent<MarkerJournal>()->journal = &journal;
    GameObject* director = world.CreateGameObject("Director");
    // The player is built before it is attached because waking starts playback: the wrap mode and
    // timeline have to be in place by then. The director keeps the component alive afterwards,
    // which is what lets `player` remain a plain pointer.
    auto holder = std::make_shared<CutscenePlayer>();
    holder->wrapMode = mode;
    player = holder.get();
    player->SetTimeline(AssetDatabase::Load<Timeline>("TestIntro"));
    director->AttachComponent(holder);  // plays on waking
  }
};

// One full pass of TestIntro. Boy:Wave and Girl:Tie fall at the same time, so their order here
// also fixes how a tie is settled.
const std::vector<std::string> kIntroOrder{"Girl:Start", "Boy:Wave", "Girl:Tie", "Girl:ModelAnimationMarker"};

class CutscenePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { UseAnimFixtures(); }
};

TEST_F(CutscenePlayerTest, MarkersNotifyTheirReceiversOnceEachInTimeOrderAndTheTimeReachesTheDuration) {
  for (float frame : {1.0F / 60.0F, 0.25F, 1.0F / 3.0F}) {
    World world;
    Stage stage(world);
    ASSERT_TRUE(stage.player->IsPlaying());
    // A second longer than the timeline, so the time must stop at exactly 2.0 and not run on, even
    // when the frame length does not divide the duration evenly.
    StepSeconds(world, 3.0F, frame);
    EXPECT_EQ(stage.journal, kIntroOrder) << "frames of " << frame << " s";
    EXPECT_DOUBLE_EQ(stage.player->Time(), 2.0);
    EXPECT_DOUBLE_EQ(stage.player->Duration(), 2.0);
    EXPECT_FALSE(stage.player->IsPlaying());
  }
}

TEST_F(CutscenePlayerTest, AMarkersDataReadsIntoADescribedStruct) {
  const auto timeline = AssetDatabase::Load<Timeline>("TestIntro");
  const TimelineMarker& marker = timeline->tracks[0].markers[0];
  const auto mark = ReadMarkerData<AnimationMark>(marker.name, marker.data);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->animationState, "Idle");
  EXPECT_FLOAT_EQ(mark->fadeDuration, 0.2F);
  // A number where the struct wants a string yields no result, not a struct with defaults.
  EXPECT_FALSE(ReadMarkerData<AnimationMark>("Bad", Json{{"animationState", 3}}));
}

TEST_F(CutscenePlayerTest, ATrackPosesItsObjectInsideItsClipAndHoldsTheLastPoseAfter) {
  World world;
  Stage stage(world);
  const auto z = [&] { return stage.boy->GetTransform().LocalPosition().z; };
  StepSeconds(world, 0.25F);
  EXPECT_FLOAT_EQ(z(), 0.0F);  // before the clip nothing moves it
  StepSeconds(world, 0.75F);
  // At 1.0 s the stride, which began at 0.5 s, is half done, and half of its 2 units is 1.
  EXPECT_NEAR(z(), 1.0F, 1e-3F);  // half-way through the one-second stride from 0.5 s
  StepSeconds(world, 2.0F);
  EXPECT_FLOAT_EQ(z(), 2.0F);
  // 0.75 s is a quarter into the stride, so z is 0.5. The pose follows although the player has
  // already finished, and going back over markers adds nothing to the journal.
  stage.player->SetTime(0.75);  // a jump poses at once and notifies nothing
  EXPECT_NEAR(z(), 0.5F, 1e-5F);
  EXPECT_EQ(stage.journal.size(), kIntroOrder.size());
}

TEST_F(CutscenePlayerTest, LoopingStartsOverAndPassesTheMarkersAgain) {
  World world;
  Stage stage(world, CutsceneWrapMode::Loop);
  // Two full passes of 2 s and 0.25 s of a third: far enough for Start, at the very beginning, but
  // not for Wave, which comes later.
  StepSeconds(world, 4.25F);
  EXPECT_EQ(std::count(stage.journal.begin(), stage.journal.end(), "Girl:Start"), 3);  // at 0, 2 and 4 s
  EXPECT_EQ(std::count(stage.journal.begin(), stage.journal.end(), "Boy:Wave"), 2);
  EXPECT_EQ(std::count(stage.journal.begin(), stage.journal.end(), "Girl:ModelAnimationMarker"), 2);
  EXPECT_NEAR(stage.player->Time(), 0.25, 1e-4);
  EXPECT_TRUE(stage.player->IsPlaying());
}

TEST_F(CutscenePlayerTest, PauseKeepsTheTimeStopRewindsAndADisabledPlayerStandsStill) {
  World world;
  Stage stage(world);
  StepSeconds(world, 0.25F);
  stage.player->Pause();
  StepSeconds(world, 1.0F);
  EXPECT_NEAR(stage.player->Time(), 0.25, 1e-4);
  stage.player->Play();
  // Play has ended the pause, so only the disabled flag now holds the time at 0.25.
  stage.player->SetEnabled(false);
  StepSeconds(world, 1.0F);
  EXPECT_NEAR(stage.player->Time(), 0.25, 1e-4);
  EXPECT_EQ(stage.journal, std::vector<std::string>{"Girl:Start"});
  stage.player->SetEnabled(true);
  StepSeconds(world, 0.5F);
  // At 0.75 s Start, Wave and Tie have been passed. Start is not repeated, since resuming does not
  // count as a fresh playback.
  EXPECT_EQ(stage.journal.size(), 3U);
  stage.player->Stop();
  EXPECT_EQ(stage.player->Time(), 0.0);
  EXPECT_FALSE(stage.player->IsPlaying());
  // Played again from the start, every marker comes again.
  stage.journal.clear();
  stage.player->Play();
  StepSeconds(world, 3.0F);
  EXPECT_EQ(stage.journal, kIntroOrder);
  stage.journal.clear();
  stage.player->Play();  // after the end: from the start
  StepSeconds(world, 3.0F);
  EXPECT_EQ(stage.journal, kIntroOrder);
}

TEST_F(CutscenePlayerTest, AReceiverThatStopsThePlayerEndsTheNotificationsOfThatFrame) {
  World world;
  Stage stage(world);
  stage.boy->GetComponent<MarkerJournal>()->onMarker = [&](std::string_view) { stage.player->Stop(); };
  world.Step(0.3F);  // passes Start only
  world.Step(0.3F);  // passes Wave, whose receiver stops the player: Tie at the same time is dropped
  EXPECT_EQ(stage.journal, (std::vector<std::string>{"Girl:Start", "Boy:Wave"}));
  // Stop rewinds in the middle of the frame, and the rest of that frame must not write its own
  // time of 0.6 back.
  EXPECT_EQ(stage.player->Time(), 0.0);
}

TEST_F(CutscenePlayerTest, BindingsMapTracksToObjectsAndAMissingObjectIsWarnedAboutOnce) {
  World world;
  Stage stage(world);
  GameObject* standIn = world.CreateGameObject("StandIn");
  standIn->AddComponent<MarkerJournal>()->journal = &stage.journal;
  // An explicit binding wins over the lookup by name: the object called Girl still exists with a
  // receiver, yet hears nothing.
  stage.player->bindings["Girl"] = standIn;
  stage.boy->SetName("Somebody");  // "Boy" now finds nothing
  std::vector<std::string> warnings;
  const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  StepSeconds(world, 3.0F);
  Log::RemoveSink(sink);
  EXPECT_EQ(stage.journal, (std::vector<std::string>{"StandIn:Start", "StandIn:Tie", "StandIn:ModelAnimationMarker"}));
  // The missing object is met by a track that runs over many frames, but a single warning is
  // logged and the other track carries on.
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_NE(warnings[0].find("'boy' finds no object 'Boy'"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Tests
