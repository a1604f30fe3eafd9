// A scene's own blend time: set while the component is enabled, the brain's
// earlier time back when it is disabled or its object goes with its scene.
#include <gtest/gtest.h>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

TEST(CameraBlendTest, TheSceneBlendHoldsWhileEnabledAndTheEarlierTimeComesBack) {
  World world;
  auto& brain = world.GetSystem<CameraBrain>();
  brain.SetDefaultBlendTime(2.0F);
  GameObject* settings = world.CreateGameObject("CameraBlend");
  auto* blend = settings->AddComponent<CameraBlend>();
  blend->SetEnabled(false);
  blend->defaultBlend = 0.7F;
  blend->SetEnabled(true);
  EXPECT_FLOAT_EQ(brain.DefaultBlendTime(), 0.7F);
  settings->SetActive(false);
  EXPECT_FLOAT_EQ(brain.DefaultBlendTime(), 2.0F);
  settings->SetActive(true);
  EXPECT_FLOAT_EQ(brain.DefaultBlendTime(), 0.7F);
  Destroy(settings);
  world.Step(1.0F / 60.0F);
  EXPECT_FLOAT_EQ(brain.DefaultBlendTime(), 2.0F) << "the next scene blends as before";
}

}  // namespace
}  // namespace Velmora::Tests
