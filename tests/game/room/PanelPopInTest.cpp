// A shop panel pops in every time it is shown.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/room/PanelPopIn.h"

namespace Velmora::Tests {
namespace {

// Takes one panel through two show-and-hide rounds: its scale starts at 0.9, has grown after 6
// frames (0.1 s) and is exactly 1 after 18 (0.3 s).
TEST(PanelPopInTest, EachShowingStartsSmallerAndSettlesAtFullSize) {
  Engine::World world;
  Engine::GameObject* panel = world.CreateGameObject("Panel");
  panel->AddComponent<Room::PanelPopIn>();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0.9F);
    for (int frame = 0; frame < 6; ++frame) world.Step(1.0F / 60.0F);
    const float midway = panel->GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.9F);
    for (int frame = 0; frame < 12; ++frame) world.Step(1.0F / 60.0F);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().z, 1.0F);
    panel->SetActive(false);
    world.Step(1.0F / 60.0F);
    // The next round reads the scale before any step, so showing the panel must itself put it back
    // to 0.9.
    panel->SetActive(true);
  }
}

}  // namespace
}  // namespace Velmora::Tests
