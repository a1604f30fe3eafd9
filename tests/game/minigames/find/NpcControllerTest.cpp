// The passers-by and their shared wandering points: pauses in the authored
// range, walks at the authored speed, a stop that lets the walk finish, and
// a pool that never gives one point to two walkers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/minigames/find/NpcController.h"
#include "game/minigames/find/WanderingPointManager.h"
#include "tests/common/FrameDriver.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Find;
using Engine::Vector3;

// Moves walkers and their point pool frame by frame in a bare world, with no scene or prefab. The
// constructor hangs one child object per point under the pool, Walker() adds a configured
// passer-by, and Seconds() or frames.Step() lets time pass. The tests then read both sides of the
// same hand-over: the walker's target, walk and position, and the pool's list of used points. Most
// timings follow from pause length plus distance over speed, so changing a point, a speed or a
// pause means working out the waits again.
class FindCrowd {
 public:
  explicit FindCrowd(const std::vector<Vector3>& points) {
    Engine::GameObject* root = world.CreateGameObject("WanderingPoints");
    pool = root->AddComponent<WanderingPointManager>();
    for (size_t i = 0; i < points.size(); ++i) {
      Engine::GameObject* point = world.CreateGameObject("Point" + std::to_string(i + 1), &root->GetTransform());
      point->GetTransform().SetPosition(points[i]);
    }
  }
  // Speed and pause are set before the next frame runs, so the walker's Start already draws its
  // first pause from them.
  NpcController& Walker(Vector3 at, float speed, Engine::Vector2 pause) {
    Engine::GameObject* object = world.CreateGameObject("Npc" + std::to_string(++m_count));
    object->GetTransform().SetPosition(at);
    auto* npc = object->AddComponent<NpcController>();
    npc->speed = speed;
    npc->idleTimeRange = pause;
    return *npc;
  }
  // Adding 0.5 rounds to the nearest frame: a quotient of 17.9999 gives 18 steps, where a plain
  // cast would give 17.
  void Seconds(float seconds) { frames.Steps(static_cast<int>(seconds / FrameDriver::kFrame + 0.5F)); }

  Engine::World world;
  // Bound to world, so it must stay declared after it: members are initialised in order of
  // declaration.
  FrameDriver frames{world};
  WanderingPointManager* pool = nullptr;

 private:
  int m_count = 0;
};

TEST(WanderingPointManagerTest, GivesEachPointToOneHolderAndNoneWhenAllAreTaken) {
  FindCrowd crowd({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  std::set<Engine::Transform*> taken;
  for (int i = 0; i < 3; ++i) {
    Engine::Transform* point = crowd.pool->Get();
    ASSERT_NE(point, nullptr);
    // insert() reports false in second when the point is already in the set.
    EXPECT_TRUE(taken.insert(point).second) << "a point given twice";
  }
  EXPECT_EQ(crowd.pool->Get(), nullptr) << "every point is taken";
  EXPECT_EQ(crowd.pool->usedList.size(), 3U);
  // The set is ordered by address, so which point this is can vary; the test works with whichever
  // it gets.
  Engine::Transform* back = *taken.begin();
  crowd.pool->Release(back);
  // The second release must not free somebody else's point: three used, less one, stays at two.
  crowd.pool->Release(back);  // twice: nothing more
  EXPECT_EQ(crowd.pool->usedList.size(), 2U);
  EXPECT_EQ(crowd.pool->Get(), back) << "the only free point";
  // A null release is ignored: the count is back at three after the draw above and stays there.
  crowd.pool->Release(nullptr);
  EXPECT_EQ(crowd.pool->usedList.size(), 3U);
}

TEST(WanderingPointManagerTest, AHolderThatGivesItsPointBackMayDrawItAgain) {
  // With a single point there is no other to fall back on, so a pool that held back the last one
  // released would fail here.
  FindCrowd crowd({{0, 0, 0}});
  Engine::Transform* point = crowd.pool->Get();
  ASSERT_NE(point, nullptr);
  crowd.pool->Release(point);
  EXPECT_EQ(crowd.pool->Get(), point);
}

TEST(NpcControllerTest, PausesWithinItsRangeAndWalksForDistanceOverSpeed) {
  // The point lies 5 units from the origin (3-4-5 triangle), so at 2.5 units a second the walk
  // takes 2 s.
  FindCrowd crowd({{3, 0, 4}});
  NpcController& npc = crowd.Walker({0, 0, 0}, 2.5F, {0.4F, 0.9F});
  crowd.frames.Step();  // Start: the first pause
  EXPECT_GE(npc.LastPause(), 0.4F);
  EXPECT_LE(npc.LastPause(), 0.9F);
  EXPECT_FALSE(npc.IsWalking());
  int waited = 0;
  // The cap keeps a walker that never sets off from hanging the test; the assertion after the loop
  // reports it.
  while (!npc.IsWalking() && waited < 120) {
    crowd.frames.Step();
    ++waited;
  }
  ASSERT_TRUE(npc.IsWalking());
  // A pause ends on a whole frame, so the count may be off by a frame or two.
  EXPECT_NEAR(waited * FrameDriver::kFrame, npc.LastPause(), 2.0F * FrameDriver::kFrame);
  EXPECT_FLOAT_EQ(npc.LastWalkSeconds(), 5.0F / 2.5F);
  // Facing where it goes.
  const Vector3 forward = npc.GetTransform().Forward();
  // The unit direction to the point is (3/5, 0, 4/5).
  EXPECT_NEAR(forward.x, 0.6F, 1e-3F);
  EXPECT_NEAR(forward.z, 0.8F, 1e-3F);
  crowd.Seconds(1.0F);
  EXPECT_NEAR(glm::length(npc.GetTransform().Position()), 2.5F, 0.1F) << "half-way, at 2.5 units a second";
  // Brings the walk to 2.05 s, just past its 2 s. The next pause lasts at least 0.4 s, so the
  // walker must be standing still.
  crowd.Seconds(1.05F);
  EXPECT_FALSE(npc.IsWalking());
  EXPECT_NEAR(glm::length(npc.GetTransform().Position() - Vector3(3, 0, 4)), 0.0F, 1e-4F);
}

TEST(NpcControllerTest, AStopDuringAWalkLetsItArriveThenGivesThePointBackAndStays) {
  FindCrowd crowd({{4, 0, 0}});
  // Equal ends fix the pause at 0.1 s. The walk is 4 / 2 = 2 s, so it runs from about 0.1 s to 2.1
  // s, and the stop at 0.3 s falls early in it.
  NpcController& npc = crowd.Walker({0, 0, 0}, 2.0F, {0.1F, 0.1F});
  crowd.Seconds(0.3F);
  ASSERT_TRUE(npc.IsWalking());
  npc.Stop();
  crowd.Seconds(2.0F);
  EXPECT_NEAR(npc.GetTransform().Position().x, 4.0F, 1e-4F) << "the walk is finished";
  // Covers the 0.1 s pause after the arrival, so the point must be back in the pool by now.
  crowd.Seconds(0.3F);
  EXPECT_EQ(npc.Target(), nullptr);
  EXPECT_TRUE(crowd.pool->usedList.empty()) << "its point is given back";
  crowd.Seconds(2.0F);
  EXPECT_FALSE(npc.IsWalking());
  EXPECT_NEAR(npc.GetTransform().Position().x, 4.0F, 1e-4F);
}

TEST(NpcControllerTest, TwoWalkersNeverHeadForTheSamePoint) {
  FindCrowd crowd({{0, 0, 0}, {1, 0, 1}, {-1, 0, 2}, {2, 0, -1}});
  NpcController& a = crowd.Walker({0, 0, 3}, 4.0F, {0.0F, 0.2F});
  NpcController& b = crowd.Walker({1, 0, 3}, 4.0F, {0.0F, 0.2F});
  NpcController& c = crowd.Walker({2, 0, 3}, 4.0F, {0.0F, 0.2F});
  int walks = 0;
  for (int frame = 0; frame < 600; ++frame) {
    crowd.frames.Step();
    // Rebuilt each frame, counting walkers per target. Walkers without a target are left out,
    // since several may be waiting at once.
    std::map<Engine::Transform*, int> holders;
    for (NpcController* npc : {&a, &b, &c})
      if (npc->Target() != nullptr) ++holders[npc->Target()];
    for (const auto& [point, count] : holders) EXPECT_EQ(count, 1) << "frame " << frame;
    walks += a.IsWalking() ? 1 : 0;
  }
  // Without a single walk the loop above would have proved nothing.
  EXPECT_GT(walks, 0);
}

// More walkers than points: the one left without waits another pause and tries again.
TEST(NpcControllerTest, AWalkerWithoutAFreePointStaysIdleAndTriesAgainAfterItsPause) {
  FindCrowd crowd({{5, 0, 0}});
  // Its pause is half as long as the other's, so it is the one that draws the only point.
  NpcController& first = crowd.Walker({0, 0, 0}, 1.0F, {0.1F, 0.1F});
  NpcController& second = crowd.Walker({0, 0, 2}, 1.0F, {0.2F, 0.2F});
  crowd.Seconds(0.5F);
  EXPECT_TRUE(first.IsWalking());
  EXPECT_FALSE(second.IsWalking());
  EXPECT_EQ(second.Target(), nullptr);
  first.Stop();
  // The 5-unit walk starts near 0.1 s and ends near 5.1 s, so at 6 s the point is free. The half
  // second after that holds at least two of the second walker's 0.2 s pauses, and its own walk of
  // about 5.4 s is still under way at the check.
  crowd.Seconds(5.5F);  // first arrives, pauses, gives its point back
  crowd.Seconds(0.5F);
  EXPECT_TRUE(second.IsWalking()) << "the freed point is taken at the next try";
}

TEST(NpcControllerTest, DrawingThePointItStandsOnKeepsItsRotationAndPausesAgain) {
  FindCrowd crowd({{1, 0, 1}});
  NpcController& npc = crowd.Walker({1, 0, 1}, 1.0F, {0.1F, 0.1F});
  // Turned to face +x, so a changed rotation would show in Forward().x.
  npc.GetTransform().SetEulerAngles({0.0F, 90.0F, 0.0F});
  crowd.Seconds(0.5F);
  EXPECT_FALSE(npc.IsWalking());
  EXPECT_NEAR(npc.GetTransform().Forward().x, 1.0F, 1e-4F);
  EXPECT_NEAR(npc.GetTransform().Position().x, 1.0F, 1e-6F);
  // The distance here is 0, and normalising a zero-length direction would give NaN.
  EXPECT_FALSE(std::isnan(npc.GetTransform().Position().x));
}

TEST(NpcControllerTest, AWalkerWithoutSpeedStaysWhereItIs) {
  // Distance over speed has no usable result for 0 or a negative speed. Each value gets a fresh
  // crowd, and 1 s leaves room for several 0.1 s pauses.
  for (const float speed : {0.0F, -1.0F}) {
    FindCrowd crowd({{3, 0, 0}});
    NpcController& npc = crowd.Walker({0, 0, 0}, speed, {0.1F, 0.1F});
    crowd.Seconds(1.0F);
    EXPECT_FALSE(npc.IsWalking()) << speed;
    EXPECT_FLOAT_EQ(npc.GetTransform().Position().x, 0.0F) << speed;
    // A walker that cannot walk must not keep a point from the others.
    EXPECT_TRUE(crowd.pool->usedList.empty()) << speed;
  }
}

}  // namespace
}  // namespace Velmora::Tests
