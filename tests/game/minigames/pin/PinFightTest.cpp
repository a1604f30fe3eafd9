// The fight resolution of the pin scene: which queued meetings lead to an
// attack, a death, the clear or the game over, in what order and when.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/minigames/pin/PinTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;

class PinFightTest : public ::testing::Test {
 protected:
  // Maps the names used in the tables to figures of the arena. The number is the last character
  // minus '0', so "Knife2" gives 2 and only single digits work. A name that matches nothing above
  // falls through to the guns, so a misspelt name is not reported here.
  IPinObject* Named(const std::string& name) const {
    if (name == "Boy") return &arena.Boy();
    if (name == "Girl") return &arena.Girl();
    if (name == "Thorn") return &arena.Thorn();
    if (name.rfind("Knife", 0) == 0) return &arena.Knife(name.back() - '0');
    return &arena.Gun(name.back() - '0');
  }
  // Puts meetings straight into the battle queue, without the figures having to touch. The order
  // inside a pair matters: {"Knife1", "Girl"} starts a stab, while {"Girl", "Knife1"} is dropped.
  // Nothing is resolved until the arena runs a frame.
  void Queue(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    for (const auto& [a, b] : pairs) arena.Queue().Enque(Named(a), Named(b));
  }
  // What the fight rules have done so far, in one line.
  std::string Summary() const {
    // The outcome is empty while the play is undecided and is then printed as "-".
    auto outcome = arena.scene->Outcome();
    // The boy's death is read from his physics state, because his own state is Pause both when he
    // dies and when the girl does. The first prints "Pause(dead)", the second plain "Pause".
    const auto body = arena.Boy().m_CharacterPhysics->GetState();
    return fmt::format("outcome={} boy={}{} girl={} knife1={} knife2={} gun1={} gun2={} queued={}",
                       outcome ? ToString(*outcome) : "-", ToString(arena.Boy().GetState()),
                       body == CharacterPhysics::State::Dead ? "(dead)" : "", arena.Girl().m_bDead ? "dead" : "alive",
                       Engine::EnumNames<EnemyKnife::State>::names[static_cast<size_t>(arena.Knife(1).GetState())],
                       Engine::EnumNames<EnemyKnife::State>::names[static_cast<size_t>(arena.Knife(2).GetState())],
                       Engine::EnumNames<EnemyGun::State>::names[static_cast<size_t>(arena.Gun(1).GetState())],
                       Engine::EnumNames<EnemyGun::State>::names[static_cast<size_t>(arena.Gun(2).GetState())],
                       arena.Queue().Count());
  }

  PinArena arena;
};

// One stage of a fight: the pairs are queued first, then the frames run, then the summary is
// compared. An empty queue just lets time pass.
struct FightStep {
  std::vector<std::pair<std::string, std::string>> queue;
  // Counted from the end of the previous step, not from the start of the fight: steps of 1, 12 and
  // 4 frames are checked after frames 1, 13 and 17.
  int frames = 1;
  // Compared with the whole summary line, so figures that take no part in the fight are also
  // checked for staying as they were.
  std::string expected;
};

// The name becomes part of the test's name, so it must be unique in the table and use only letters
// and digits.
struct FightCase {
  const char* name;
  std::vector<FightStep> steps;
};
// GoogleTest finds this through the namespace of FightCase and prints the name on a failure;
// without it the parameter would be shown as raw bytes.
void PrintTo(const FightCase& fight, std::ostream* out) { *out << fight.name; }

// The delayed blows land 0.25 s (15 frames) after the attack and the game over
// follows a frame later; the boy walks on 0.5 s (30 frames) after his stab.
const std::vector<FightCase> kFights = {
    {"TheBoyReachingTheGirlClears",
     {{{{"Boy", "Girl"}},
       1,
       "outcome=Success boy=Dance girl=alive knife1=Pause knife2=Pause gun1=Idle gun2=Idle queued=0"}}},
    {"AKnifeStabsTheGirlAndTheGameOverFollowsHerDeath",
     {{{{"Knife1", "Girl"}}, 1, "outcome=- boy=Idle girl=alive knife1=Attack knife2=Idle gun1=Idle gun2=Idle queued=0"},
      {{}, 12, "outcome=- boy=Idle girl=alive knife1=Attack knife2=Idle gun1=Idle gun2=Idle queued=0"},
      {{}, 4, "outcome=Fail boy=Pause girl=dead knife1=Attack knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
    {"AGunShootsTheBoy",
     {{{{"Gun1", "Boy"}}, 1, "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"},
      {{}, 12, "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"},
      {{}, 4, "outcome=Fail boy=Pause(dead) girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"}}},
    {"AGunShootsAKnifeAndThePlayGoesOn",
     {{{{"Gun1", "Knife1"}},
       17,
       "outcome=- boy=Idle girl=alive knife1=Dead knife2=Idle gun1=Attack gun2=Idle queued=0"},
      {{}, 50, "outcome=- boy=Idle girl=alive knife1=Dead knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
    {"TheBoyKillsAKnifeAndWalksOn",
     {{{{"Boy", "Knife1"}}, 13, "outcome=- boy=Attack girl=alive knife1=Idle knife2=Idle gun1=Idle gun2=Idle queued=0"},
      {{}, 4, "outcome=- boy=Attack girl=alive knife1=Dead knife2=Idle gun1=Idle gun2=Idle queued=0"},
      {{}, 16, "outcome=- boy=Move girl=alive knife1=Dead knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
    {"AThornKillsTheBoyAtOnceAndTheGameIsOverInTheSameFrame",
     {{{{"Boy", "Thorn"}},
       1,
       "outcome=Fail boy=Pause(dead) girl=alive knife1=Idle knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
    {"AThornKillsAGunAtOnce",
     {{{{"Gun1", "Thorn"}}, 1, "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Dead gun2=Idle queued=0"}}},
    {"ReversedAndUnhandledPairsAreDroppedInOneFrame",
     {{{{"Girl", "Knife1"}, {"Boy", "Gun1"}, {"Gun1", "Gun2"}, {"Knife1", "Boy"}, {"Thorn", "Boy"}, {"Girl", "Boy"}},
       1,
       "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
    {"ADroppedPairLetsTheNextOneFightInTheSameFrame",
     {{{{"Girl", "Knife1"}, {"Gun1", "Knife2"}},
       1,
       "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"}}},
    {"OneFightPerFrameInQueueOrder",
     {{{{"Gun1", "Knife1"}, {"Boy", "Knife2"}, {"Gun2", "Boy"}},
       1,
       "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=2"},
      {{}, 1, "outcome=- boy=Attack girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=1"},
      // The boy is attacking: the gun's pair finds him unable to take part and is dropped.
      {{}, 1, "outcome=- boy=Attack girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"}}},
    {"AFigureAlreadyFightingIsNotTakenAgain",
     {{{{"Gun1", "Knife1"}, {"Gun1", "Knife2"}},
       2,
       "outcome=- boy=Idle girl=alive knife1=Idle knife2=Idle gun1=Attack gun2=Idle queued=0"}}},
    {"TheBoysArrivalClearsNothingWhileABlowOnTheGirlIsOnItsWay",
     {{{{"Knife1", "Girl"}, {"Boy", "Girl"}},
       2,
       "outcome=- boy=Idle girl=alive knife1=Attack knife2=Idle gun1=Idle gun2=Idle queued=0"},
      {{{"Boy", "Girl"}},
       17,
       "outcome=Fail boy=Pause girl=dead knife1=Attack knife2=Idle gun1=Idle gun2=Idle queued=0"}}},
};

// Adds the parameter through WithParamInterface because PinFightTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class PinFightTable : public PinFightTest, public ::testing::WithParamInterface<FightCase> {};

// The steps of a case share one arena, so later steps build on the state left by earlier ones. A
// mismatch does not stop the loop, and the running frame total in the message tells which step
// failed.
TEST_P(PinFightTable, ResolvesAsTabled) {
  int frame = 0;
  for (const FightStep& step : GetParam().steps) {
    Queue(step.queue);
    arena.Frames(step.frames);
    frame += step.frames;
    EXPECT_EQ(Summary(), step.expected) << "after " << frame << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PinFightTable, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinFightTest, AfterTheEndNoFightIsResolved) {
  Queue({{"Boy", "Thorn"}});
  arena.Frames(1);
  ASSERT_EQ(arena.scene->Outcome(), PinScene::State::Fail);
  // Either pair would leave a trace if it were still resolved: the first a dead Knife1, the second
  // a Success outcome.
  Queue({{"Gun1", "Knife1"}, {"Boy", "Girl"}});
  // Twice the 15 frames a blow needs, so a shot that had started would have landed by now.
  arena.Frames(30);
  EXPECT_EQ(arena.Knife(1).GetState(), EnemyKnife::State::Idle);
  EXPECT_EQ(arena.scene->Outcome(), PinScene::State::Fail);
  EXPECT_EQ(arena.Queue().Count(), 2) << "the queue is no longer drained";
}

TEST_F(PinFightTest, TheBlowsLandInGameTimeAndWaitWhileTheGameIsPaused) {
  Queue({{"Knife1", "Girl"}, {"Gun1", "Knife2"}});
  // One fight starts per frame, so two frames are needed: the stab begins in the first and the
  // shot in the second.
  arena.Frames(2);
  ASSERT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Attack);
  // The time scale is global and outlives this test, so it must be set back to 1. The checks made
  // while it is 0 are EXPECTs, which let the test run on to that line after a failure.
  Engine::Time::SetTimeScale(0.0F);
  arena.Seconds(1.0F);
  EXPECT_FALSE(arena.Girl().m_bDead);
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Idle);
  EXPECT_FALSE(arena.scene->Outcome().has_value());
  Engine::Time::SetTimeScale(1.0F);
  // Twelve frames of game time have now passed since the queueing, still short of the 15 a blow
  // takes; the paused second counts for nothing. The next ten make 22, enough for both blows.
  arena.Frames(10);
  EXPECT_FALSE(arena.Girl().m_bDead);
  arena.Frames(10);
  EXPECT_TRUE(arena.Girl().m_bDead);
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Dead);
}

TEST_F(PinFightTest, TheGameOverFollowsOnTheFrameAfterADelayedDeath) {
  Queue({{"Gun1", "Boy"}});
  int frames = 0;
  // Steps one frame at a time to stop on the very frame of the death, which the four-frame steps
  // of the table cannot show. The cap of 60 lets a boy who never dies fail the assertion below
  // instead of looping forever.
  while (!arena.Boy().IsDead() && frames < 60) {
    arena.Frames(1);
    ++frames;
  }
  ASSERT_TRUE(arena.Boy().IsDead());
  EXPECT_FALSE(arena.scene->Outcome().has_value()) << "the death lands after the frame's fight resolution";
  arena.Frames(1);
  EXPECT_EQ(arena.scene->Outcome(), PinScene::State::Fail);
}

TEST_F(PinFightTest, TheBoyWalksOnAfterHisStabOnlyIfHeIsStillAttacking) {
  Queue({{"Boy", "Knife1"}});
  // Far enough for the stab to have begun, but well before the 30 frames after which he would walk
  // on.
  arena.Frames(5);
  ASSERT_EQ(arena.Boy().GetState(), Bodyguard::State::Attack);
  arena.Boy().Pause();
  // Runs past the 0.5 s mark. If the delayed step did not check his state first, he would be in
  // Move here instead of Pause.
  arena.Seconds(1.0F);
  EXPECT_EQ(arena.Boy().GetState(), Bodyguard::State::Pause);
}

TEST_F(PinFightTest, AClearPausesTheKnifeEnemiesOnlyAndShowsTheHeartsBetweenTheCouple) {
  Queue({{"Boy", "Girl"}});
  arena.Frames(1);
  EXPECT_EQ(arena.Knife(1).GetState(), EnemyKnife::State::Pause);
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Pause);
  EXPECT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Idle) << "gun enemies are not in the stage's enemy list";
  ASSERT_TRUE(arena.heart->ActiveSelf());
  const auto at = arena.heart->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 0.0F) << "midway between the boy at -8 and the girl at 8";
  EXPECT_FLOAT_EQ(at.y, PinScene::HeartEffectHeight);
  // The verdict and the scene's state are separate: in the frame of the clear, Outcome() already
  // gives Success while GetState() still reads None.
  EXPECT_EQ(arena.scene->GetState(), PinScene::State::None);
}

TEST(PinClearTest, AStageWithoutEnemiesStillClearsAfterTheClearWait) {
  PinArena couple(PinArena::CoupleStage);
  // Guards the premise of the test: with enemies in the stage, it would no longer cover the empty
  // list.
  ASSERT_TRUE(couple.StageRoot().GetEnemies().empty());
  bool cleared = false;
  couple.scene->OnGameClearAsObservable().Subscribe([&] { cleared = true; });
  couple.Queue().Enque(&couple.Boy(), &couple.Girl());
  couple.Frames(1);
  EXPECT_EQ(couple.scene->Outcome(), PinScene::State::Success);
  // With the frame above this is just over 1.6 s, short of the 1.7 s wait; the 0.2 s that follow
  // bring it to about 1.8 s.
  couple.Seconds(1.6F);
  EXPECT_FALSE(cleared) << "the clear animation plays for 1.7 s first";
  couple.Seconds(0.2F);
  EXPECT_TRUE(cleared);
}

// The stage shows how the play was lost for a beat (0.9 s of game time) before the game-over panel.
TEST(PinClearTest, AGameOverFollowsABeatOnTheStage) {
  PinArena couple(PinArena::CoupleStage);
  bool over = false;
  couple.scene->OnGameOverAsObservable().Subscribe([&] { over = true; });
  couple.Queue().Enque(&couple.Boy(), &couple.Thorn());
  couple.Frames(1);
  EXPECT_FALSE(over) << "the loss is seen first";
  EXPECT_EQ(couple.scene->Outcome(), PinScene::State::Fail);
  couple.Frames(48);  // 0.8 s
  EXPECT_FALSE(over);
  // The wait of 0.9 s is 54 frames: the 48 above stay below it, and these 8 make 56, just past it.
  couple.Frames(8);
  EXPECT_TRUE(over);
}

TEST_F(PinFightTest, AStageStartEmptiesPairsLeftFromAnEarlierStage) {
  // No frame runs after this, so no fight takes these pairs out of the queue before the next stage
  // starts.
  Queue({{"Gun1", "Knife1"}, {"Gun2", "Knife2"}});
  PinArena next(PinArena::CoupleStage, false);
  // The queue is a single shared instance, so the new stage has to empty it and register its own
  // couple. Otherwise it would keep pairs and figures that belong to the earlier arena.
  next.scene->Init(PinArena::CoupleStage);
  EXPECT_EQ(BattleQueue::Instance().Count(), 0);
  EXPECT_EQ(BattleQueue::Instance().GetBodyguard(), &next.Boy());
  EXPECT_EQ(BattleQueue::Instance().GetVIP(), &next.Girl());
}

}  // namespace
}  // namespace Velmora::Tests
