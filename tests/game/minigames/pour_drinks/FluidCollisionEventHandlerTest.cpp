// The liquid's level read from synthetic solver reports: which contacts count,
// the lid and table flags, the highest point, the mean of the last ten and
// the stillness threshold.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/TagName.h"
#include "game/minigames/pour_drinks/FluidCollisionEventHandler.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
using Velmora::Game::PourDrinks::FluidCollisionEventHandler;

// Feeds handmade contact reports to the liquid level handler and checks the level and flags it
// derives. The rig builds a world with a glass, a tagged lid, a tagged table and a fluid object
// carrying both solver and handler. The world is never stepped: each report goes straight to the
// handler, so the results depend only on the contacts given and on their order.
struct Rig {
  World world;
  FluidSolver* solver = nullptr;
  FluidCollisionEventHandler* handler = nullptr;
  Rig() {
    GameObject& glass = *world.CreateGameObject("Glass");
    glass.AddComponent<BoxCollider>();
    GameObject& lid = *world.CreateGameObject("Lid");
    lid.SetTag(std::string(TagName::Lid));
    lid.AddComponent<BoxCollider>();
    GameObject& table = *world.CreateGameObject("Table");
    table.SetTag(std::string(TagName::Table));
    table.AddComponent<BoxCollider>();
    GameObject& fluid = *world.CreateGameObject("Fluid");
    solver = fluid.AddComponent<FluidSolver>();
    // The order matters: a contact names its collider by index here, so 0 is the glass, 1 the lid
    // and 2 the table.
    solver->colliders = {glass.GetComponent<Collider>(), lid.GetComponent<Collider>(), table.GetComponent<Collider>()};
    handler = fluid.AddComponent<FluidCollisionEventHandler>();
  }
  void Report(std::vector<FluidContact> contacts) { handler->OnReport({std::move(contacts)}); }
};

// The defaults describe a touching contact on the glass, which counts towards the level without
// setting a flag.
FluidContact At(float y, int collider = 0, float distance = 0.0F) {
  FluidContact c;
  c.distance = distance;
  c.point = {0.0F, y, 0.0F};
  c.colliderId = collider;
  return c;
}

TEST(FluidCollisionEventHandler, ContactsCloserThanAMillimetreOnKnownCollidersCount) {
  struct Case {
    float distance;
    int collider;
    float level;
  };
  // A distance of exactly 0.001 is already too far, while a negative one, a particle inside the
  // collider, counts. Ids 7 and -1 fall outside the three colliders, so their contacts are dropped
  // and the level stays 0.
  for (const Case& c : {Case{0.0009F, 0, 1.2F}, Case{0.001F, 0, 0.0F}, Case{-0.01F, 0, 1.2F}, Case{0.0F, 7, 0.0F},
                        Case{0.0F, -1, 0.0F}}) {
    Rig rig;
    rig.Report({At(1.2F, c.collider, c.distance)});
    EXPECT_FLOAT_EQ(rig.handler->WaterLevel(), c.level) << "distance " << c.distance << " collider " << c.collider;
  }
}

TEST(FluidCollisionEventHandler, TheHighestPointIsTheLevelAndTheLidAndTableSetTheirFlagsForGood) {
  Rig rig;
  // The highest point is in the middle, so neither taking the last contact nor averaging them
  // (both 1.2) would pass.
  rig.Report({At(1.1F), At(1.3F), At(1.2F)});
  EXPECT_FLOAT_EQ(rig.handler->WaterLevel(), 1.3F);
  EXPECT_FALSE(rig.handler->IsFull());
  EXPECT_FALSE(rig.handler->IsOverflow());
  rig.Report({At(1.3F, 1)});
  EXPECT_TRUE(rig.handler->IsFull());
  EXPECT_FALSE(rig.handler->IsOverflow());
  rig.Report({At(1.0F, 2)});
  EXPECT_TRUE(rig.handler->IsOverflow());
  rig.Report({});
  EXPECT_TRUE(rig.handler->IsFull()) << "never cleared";
  EXPECT_TRUE(rig.handler->IsOverflow()) << "never cleared";
}

TEST(FluidCollisionEventHandler, TheLevelIsTheMeanOfTheLastTenAndMovesPast0004) {
  Rig rig;
  // Twelve reports give levels 1.00 to 1.11. The window keeps ten, dropping 1.00 and 1.01, and the
  // mean of 1.02 to 1.11 is 1.065.
  for (int i = 0; i < 12; ++i) rig.Report({At(1.0F + 0.01F * static_cast<float>(i))});
  ASSERT_EQ(rig.handler->PrevWaterLevels().size(), 10U);
  EXPECT_NEAR(rig.handler->WaterLevel(), 1.0F + 0.01F * 6.5F, 1e-5F) << "reports 2..11";
  struct Case {
    float range;
    bool moving;
  };
  // A range of exactly 0.004 still counts as still; only a larger one is movement.
  for (const Case& c : {Case{0.004F, false}, Case{0.0041F, true}, Case{0.0F, false}}) {
    Rig still;
    // Levels in a binary-exact base so that the range is what it says.
    for (int i = 0; i < 10; ++i) still.Report({At(i == 0 ? c.range : 0.0F)});
    EXPECT_EQ(still.handler->IsMoveWaterLevel(), c.moving) << "range " << c.range;
    // The eleventh report pushes out the first, the only one that differed, so the range falls to
    // 0.
    still.Report({At(0.0F)});
    EXPECT_FALSE(still.handler->IsMoveWaterLevel()) << "the odd one has left the window";
  }
}

}  // namespace
}  // namespace Velmora::Tests
