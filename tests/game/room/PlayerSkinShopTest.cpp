// The skin shop's small display: its type picks the animation it starts
// with, and a type outside 1..4 leaves the animator where it was.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/room/PlayerSkinShop.h"

namespace Velmora::Tests {
namespace {

TEST(PlayerSkinShopTest, ItsTypePicksTheAnimationItStartsWith) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  struct Case {
    int type;
    const char* state;  // playing a few frames after it started
  };
  const Case cases[] = {{1, "Show3"}, {2, "Stay"}, {3, "Show2"}, {4, "Show1"}, {0, "Idle"}, {5, "Idle"}, {-1, "Idle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Engine::World world;
    Engine::GameObject* display = world.CreateGameObject("Display");
    auto* animator = display->AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator->SetController("PlayerSkinShop"));
    display->AddComponent<Room::PlayerSkinShop>()->type = c.type;
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0F / 60.0F);
    const auto playing = animator->IsInTransition() ? animator->GetNextStateInfo() : animator->GetCurrentStateInfo();
    EXPECT_EQ(playing.name, c.state);
  }
}

}  // namespace
}  // namespace Velmora::Tests
