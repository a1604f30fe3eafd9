// Systems created while a phase of the frame runs (a stream, task or tween
// used for the first time from inside another system's pass): the running
// phase goes on safely and the new system joins from the next phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using Engine::EngineSystem;
using Engine::World;

std::vector<std::string>* g_calls = nullptr;

class Late : public EngineSystem {
 public:
  explicit Late(World&) {}
  int Priority() const override { return 50; }
  void OnAfterUpdate(World&) override { g_calls->push_back("late after-update"); }
  void OnAfterLateUpdate(World&) override { g_calls->push_back("late after-late-update"); }
};

// Creates many systems from inside its pass, so the list they join grows past its capacity.
template <int N>
class Filler : public EngineSystem {
 public:
  explicit Filler(World&) {}
};

// Runs after the creator in the same phase.
class Witness : public EngineSystem {
 public:
  explicit Witness(World&) {}
  int Priority() const override { return 100; }
  void OnAfterUpdate(World&) override { g_calls->push_back("witness after-update"); }
};

class Creator : public EngineSystem {
 public:
  explicit Creator(World&) {}
  void OnAfterUpdate(World& world) override {
    g_calls->push_back("creator after-update");
    if (created) return;
    created = true;
    world.GetSystem<Filler<1>>();
    world.GetSystem<Filler<2>>();
    world.GetSystem<Filler<3>>();
    world.GetSystem<Filler<4>>();
    world.GetSystem<Filler<5>>();
    world.GetSystem<Late>();
  }
  bool created = false;
};

TEST(SystemCreationTest, ASystemCreatedDuringAPhaseJoinsFromTheNextPhase) {
  std::vector<std::string> calls;
  g_calls = &calls;
  {
    World world;
    world.GetSystem<Creator>();
    world.GetSystem<Witness>();
    world.Step(1.0F / 60.0F);
    calls.push_back("--");
    world.Step(1.0F / 60.0F);
  }
  g_calls = nullptr;
  EXPECT_EQ(calls, (std::vector<std::string>{"creator after-update", "witness after-update", "late after-late-update",
                                             "--", "creator after-update", "late after-update", "witness after-update",
                                             "late after-late-update"}));
}

}  // namespace
}  // namespace Velmora::Tests
