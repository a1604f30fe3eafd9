// The flow's own scenes played headless with the shipped scene files: the
// room's tap to play, and the launch chain (loading, introduction,
// first level; a returning player to the room).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SoundsManager.h"
#include "game/room/RoomScene.h"
#include "game/save/DataSerializer.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

// Plays the launch flow and the room on the harness's headless world, frame by frame, and checks
// the scene reached, the saved values, the SDK calls and the sounds logged. A fixture case calls
// Launch first, since that makes the world the later calls work on, and a scene change shows only
// after Frames has run. The save outlives a Launch, so a second one in the same case plays as a
// returning player. The cases at file level test the hook order, the routing rule and the
// first-launch stamp without the harness.
class FlowScenesTest : public ::testing::Test, protected FlowHarness {
 protected:
  // Plays a first launch from the loading scene until the first level runs.
  int FramesToFirstLevel() {
    Launch("Loading");
    int frames = 0;
    // The cap of 1200 frames ends the loop when the level is never reached, so callers check
    // Scene() themselves.
    while (Scene() != "TestLevel" && frames < 1200) {
      Frames(1);
      ++frames;
      if (frames == 1) {
        EXPECT_EQ(Scene(), "Introduction") << "the loading scene leaves in its first frame";
        EXPECT_NE(SaveData::FirstLaunch(), 0);
      }
    }
    return frames;
  }
};

// Kills the process in its LateUpdate: after every Start of the frame, before the frame's scene load.
class KillInLateUpdate final : public Engine::Behaviour {
 public:
  // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save. What the
  // next launch finds is what was already on disk.
  void LateUpdate() override { ::raise(SIGKILL); }
};

TEST_F(FlowScenesTest, TheRoomsTapStartsTheSavedLevelOnce) {
  Launch();
  SaveData::SetLevel(4);
  world->LoadSceneNow("Room");
  Frames(1);
  Engine::GameObject* tap = Engine::GameObject::Find("Canvas/RoomUI/TapToNext");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->GetTransform().Find("Label")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "点击开始");
  // Two taps in one frame, as a quick double tap while the level loads.
  auto* room = world->FindObjectOfType<Room::RoomScene>();
  ASSERT_NE(room, nullptr);
  room->OnScreenTapped();
  room->OnScreenTapped();
  Frames(1);
  EXPECT_EQ(Scene(), "TestLevel");
  // initStages gains an entry for each Init, so a single 4 shows both the right stage and that the
  // second tap started nothing.
  EXPECT_EQ(Level().initStages, std::vector<int>{4});
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
}

TEST_F(FlowScenesTest, AFirstLaunchPlaysTheIntroductionThenLevelOne) {
  const int frames = FramesToFirstLevel();
  ASSERT_EQ(Scene(), "TestLevel");
  // The introduction's cut-scene lasts 4 s.
  EXPECT_GE(frames, 240);
  // 4 s at 60 frames a second make 240 frames; the ten above that leave room for the scene
  // changes.
  EXPECT_LE(frames, 250);
  EXPECT_EQ(Level().initStages, std::vector<int>{1});
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").at(0)["level"], "1");
  // The stamp reached the disk at once.
  EXPECT_TRUE(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(SaveData::FirstLaunchKey)).has_value());
}

TEST_F(FlowScenesTest, ASecondLaunchGoesToTheRoom) {
  FramesToFirstLevel();
  world->GetApplication().Quit();
  // Read between the two launches, so that a stamp rewritten by the second one would differ from
  // it.
  const auto stamp = SaveData::FirstLaunch();
  Launch("Loading");
  Frames(1);
  EXPECT_EQ(Scene(), "Room");
  EXPECT_EQ(SaveData::FirstLaunch(), stamp) << "the stamp is written once";
}

TEST_F(FlowScenesTest, ALaunchKilledInTheLoadingSceneIsRoutedAsReturning) {
  // The kill takes down a whole process, so that launch runs in a child. The parent's memory stays
  // as it was before the fork, and what it learns from the child comes through the save files and
  // the exit status.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Launch("Loading");
    // Added after Launch and before the first frame, so the loading scene's Start has run when the
    // kill comes but its scene change has not.
    world->CreateGameObject("Killer")->AddComponent<KillInLateUpdate>();
    Frames(1);
    ::_exit(0);  // not reached
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // True only for a child ended by a signal; one that got as far as _exit(0) fails here.
  ASSERT_TRUE(WIFSIGNALED(status));
  Launch("Loading");
  // Checked before a frame is played, so the stamp is the one the killed launch left on disk.
  EXPECT_NE(SaveData::FirstLaunch(), 0);
  EXPECT_EQ(SaveData::StartLevel(), 0) << "no level was ever entered";
  Frames(1);
  EXPECT_EQ(Scene(), "Room");
}

TEST(StartupOrderTest, TheFlowsHooksRunInOneFixedOrder) {
  std::vector<std::string> flow;
  // Other hooks may be registered between these three; only their order among themselves is
  // compared.
  for (const auto& name : Engine::StartupHooks::OrderedNames())
    if (name == "SaveData.Initialize" || name == "GameManager.Initialize" || name == "RelationUtil.Initialize")
      flow.push_back(name);
  EXPECT_EQ(flow,
            (std::vector<std::string>{"SaveData.Initialize", "GameManager.Initialize", "RelationUtil.Initialize"}));
}

TEST_F(FlowScenesTest, ALaunchSeedsTheRelationAndSetsTheFrameRate) {
  // The first date has 3 levels, so level 5 lies in the second date with one of its five levels
  // cleared: relation 2 and a gauge of 1/5. It is applied before Launch because start-up works the
  // relation out from the saved level.
  SaveData::SetLevel(5);  // the second level of the second date
  SaveData::Apply();
  Launch();
  EXPECT_EQ(SaveData::Relation(), 2);
  EXPECT_FLOAT_EQ(SaveData::RelationGauge(), 1.0F / 5.0F);
  EXPECT_EQ(world->GetApplication().TargetFrameRate(), 60);
  EXPECT_EQ(world->GetApplication().VSyncCount(), 0);
}

TEST(LoadingSceneTest, RoutesByFirstLaunchAndTheIntroductionSwitch) {
  // The switch counts on a first launch only, and there just the value 1 plays the introduction; 0
  // and 2 both go straight to the first level.
  const std::vector<std::tuple<bool, int, LoadingRoute>> cases = {{false, 1, LoadingRoute::Room},
                                                                  {false, 0, LoadingRoute::Room},
                                                                  {true, 1, LoadingRoute::Introduction},
                                                                  {true, 0, LoadingRoute::FirstLevel},
                                                                  {true, 2, LoadingRoute::FirstLevel}};
  for (const auto& [first, introduction, route] : cases)
    EXPECT_EQ(LoadingScene::RouteFor(first, introduction), route) << first << " " << introduction;
}

TEST(LoadingSceneTest, AFirstLaunchIsStampedOnceInUtcTicks) {
  EXPECT_EQ(LoadingScene::ToUtcTicks(Engine::Clock::FromUnixSeconds(0)), 621355968000000000LL);
  // A tick is 100 ns, counted from the year 1: 946684800 s are 9466848000000000 ticks, added to
  // the 621355968000000000 of the Unix epoch.
  EXPECT_EQ(LoadingScene::ToUtcTicks(Engine::Clock::FromUnixSeconds(946684800)), 630822816000000000LL);  // 2000-01-01

  SaveSandbox sandbox;
  Engine::World world;
  // A fixed clock lets the new stamp be compared exactly.
  world.GetClock().Set(Engine::Clock::FromUnixSeconds(1700000000));
  struct Case {
    const char* name;
    int startLevel;
    std::int64_t stamp;
    bool first;
    std::int64_t stampAfter;
  };
  const std::int64_t now = LoadingScene::ToUtcTicks(Engine::Clock::FromUnixSeconds(1700000000));
  // A launch is the first only when start level and stamp are both 0, and only then is a stamp
  // written. A player with start level 3 and no stamp keeps 0.
  const std::vector<Case> cases = {{"new player", 0, 0, true, now},
                                   {"killed before a level", 0, 42, false, 42},
                                   {"has played", 3, 0, false, 0},
                                   {"has played and stamped", 3, 42, false, 42}};
  for (const Case& c : cases) {
    sandbox.Reopen();
    SaveData::SetStartLevel(c.startLevel);
    SaveData::SetFirstLaunch(c.stamp);
    EXPECT_EQ(LoadingScene::DecideFirstLaunch(), c.first) << c.name;
    EXPECT_EQ(SaveData::FirstLaunch(), c.stampAfter) << c.name;
  }
}

std::vector<std::string> SoundsPlayed() {
  std::vector<std::string> clips;
  // Gives the clips in the order played since the history was last cleared; it finds nothing
  // unless SetKeepHistory(true) came before the sounds.
  for (const auto& record : Engine::EventLog::History())
    if (record.type == "sound" && record.data["op"] == "play") clips.push_back(record.data["clip"]);
  return clips;
}

TEST_F(FlowScenesTest, TheSoundPlayerIsKeptAcrossScenesAndFollowsTheMusicSetting) {
  Engine::EventLog::SetKeepHistory(true);
  Engine::EventLog::ClearHistory();
  Launch("Loading");
  Frames(1);
  SoundsManager* kept = SoundsManager::Instance();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"music_loop"});
  // The introduction brings its own; the first one stays and the newcomer goes.
  Frames(2);
  ASSERT_EQ(Scene(), "Introduction");
  EXPECT_EQ(SoundsManager::Instance(), kept);
  EXPECT_EQ(world->FindObjectsOfType<SoundsManager>().size(), 1U);

  Engine::EventLog::ClearHistory();
  kept->click_clickSound();
  kept->click_clickSound();  // dropped: the first still sounds
  // Dropping goes by clip: the coin sounds although the tap before it has not ended.
  kept->click_coinSound();
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"tap", "coin"}));

  Engine::EventLog::ClearHistory();
  // The music setting silences effects too, whether asked for by a named method or through
  // PlaySound.
  SaveData::SetEnableMusic(false);
  kept->click_successSound();
  kept->PlaySound(kept->fail, false);
  EXPECT_TRUE(SoundsPlayed().empty());
  Engine::EventLog::SetKeepHistory(false);
}

TEST_F(FlowScenesTest, BookingAClearPlaysTheSuccessSound) {
  Launch("Loading");
  // A start level above 0 marks a player who has played, so the loading scene goes to the room. It
  // must be set before the first frame, in which that scene decides.
  SaveData::SetStartLevel(1);
  Frames(2);
  ASSERT_EQ(Scene(), "Room");
  // Recording starts only in the room, which keeps the music begun at launch out of the list
  // compared below.
  Engine::EventLog::SetKeepHistory(true);
  Engine::EventLog::ClearHistory();
  GameManager::StartLevel();
  Frames(2);
  Level().Clear();
  Frames(2);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"win"});
  Engine::EventLog::SetKeepHistory(false);
}

}  // namespace
}  // namespace Velmora::Tests
