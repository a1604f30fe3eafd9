// A task that moves a trigger and awaits the next fixed step reads the
// contacts of the step that saw the trigger in its new place: at 60 frames a
// second (where one frame in six has no 0.02 s step) no place is skipped or
// read stale, and with time standing still the task waits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Counts what the trigger overlaps now.
class Overlaps : public Behaviour {
 public:
  int count = 0;
  void OnTriggerEnter(Collider&) override { ++count; }
  void OnTriggerExit(Collider&) override { --count; }
};

// Ten places along x, kinematic boxes at places 0, 3 and 7; the probe (a trigger without a body)
// starts on the first box and is read at every place.
class Corridor {
 public:
  Corridor() {
    probe = MakeBox(world, "Probe", {0, 0, 0}, {0.5F, 0.5F, 0.5F}, true);
    overlaps = probe->AddComponent<Overlaps>();
    for (int place : {0, 3, 7}) AddBody(*MakeBox(world, "Box", {place * 2.0F, 0, 0}, {1, 1, 1}), true);
  }
  Task Walk(std::vector<bool>& reads) {
    for (int place = 1; place < 10; ++place) {
      probe->GetTransform().SetPosition({place * 2.0F, 0, 0});
      co_await NextFixedStep();
      reads.push_back(overlaps->count > 0);
    }
  }

  World world;
  GameObject* probe = nullptr;
  Overlaps* overlaps = nullptr;
};

TEST(NextFixedStepPhysicsTest, EveryPlaceIsReadAfterTheStepThatSawItThere) {
  Corridor corridor;
  StepFrames(corridor.world, 1);
  ASSERT_EQ(corridor.overlaps->count, 1) << "on the first box";
  std::vector<bool> reads;
  StartTask(corridor.Walk(reads));
  for (int frame = 0; frame < 60 && reads.size() < 9; ++frame) corridor.world.Step(1.0F / 60.0F);
  EXPECT_EQ(reads, (std::vector<bool>{false, false, true, false, false, false, true, false, false}));
}

TEST(NextFixedStepPhysicsTest, WithTimeStandingStillTheTaskWaits) {
  Corridor corridor;
  StepFrames(corridor.world, 1);
  std::vector<bool> reads;
  corridor.world.GetTime().timeScale = 0.0F;
  StartTask(corridor.Walk(reads));
  for (int frame = 0; frame < 30; ++frame) corridor.world.Step(1.0F / 60.0F);
  EXPECT_TRUE(reads.empty());
  corridor.world.GetTime().timeScale = 1.0F;
  for (int frame = 0; frame < 60 && reads.size() < 9; ++frame) corridor.world.Step(1.0F / 60.0F);
  EXPECT_EQ(reads.size(), 9U);
}

}  // namespace
}  // namespace Velmora::Tests
