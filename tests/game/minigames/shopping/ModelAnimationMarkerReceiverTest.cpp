// The intro's marker receiver: a ModelAnimationMarker makes its character play
// the marker's state with the marker's fade; other notifications, and a
// marker whose data does not fit, change nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/ModelController.h"
#include "game/minigames/shopping/ModelAnimationMarkerReceiver.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using Engine::Json;

TEST(ModelAnimationMarkerReceiverTest, PlaysOnlyItsOwnMarkersWithTheirFades) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  SaveSandbox save;
  Engine::World world;
  // The world is pointed at the sandbox's save before any character is made in it, so the
  // components work on the test's save from the start.
  save.PointWorld(world);
  Engine::GameObject* girl = world.CreateGameObject("Girl");
  Engine::GameObject* skin = world.CreateGameObject("Skin", &girl->GetTransform());
  auto* model = girl->AddComponent<ModelController>();
  model->skinParent = &skin->GetTransform();
  model->animCtrl.name = "CoupleController";
  auto* receiver = girl->AddComponent<Shopping::ModelAnimationMarkerReceiver>();
  receiver->modelCtrl = model;
  // SetSkin provides the animator within the call, so it can be fetched before any frame has run;
  // the Step below is what brings it into its first state.
  model->SetSkin("girl_05");
  Engine::Animator* animator = model->GetAnimator();
  ASSERT_NE(animator, nullptr);
  world.Step(1.0F / 60.0F);
  ASSERT_EQ(animator->GetCurrentStateInfo().name, "Idle");

  // The data would fit a real marker and differs from the later call only in the type name, so it
  // must be the name that turns it away.
  receiver->OnMarker("SignalEmitter", {{"animationState", "Walk"}, {"fadeDuration", 0.0}});
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle") << "another notification";
  {
    // The block limits the log capture to the one call with bad data.
    LogCapture log;
    // The state is a number where a name is expected, and the fade is missing as well; the
    // character must keep its state.
    receiver->OnMarker("ModelAnimationMarker", {{"animationState", 7}});
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle") << "data that does not fit";
  }
  receiver->OnMarker("ModelAnimationMarker", {{"animationState", "Walk"}, {"fadeDuration", 0.0}});
  // No Step lies between the call and this check: a fade of 0 has to switch the state inside the
  // call.
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Walk") << "at once without a fade";
  receiver->OnMarker("ModelAnimationMarker", {{"animationState", "Talking"}, {"fadeDuration", 0.25}});
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextStateInfo().name, "Talking");
  // 18 frames are 0.3 s, three frames more than the 0.25 s fade needs, so the transition must be
  // over by then.
  for (int i = 0; i < 18; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Talking");
  EXPECT_FALSE(animator->IsInTransition());
}

}  // namespace
}  // namespace Velmora::Tests
