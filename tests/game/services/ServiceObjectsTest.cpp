/*
 * Calls Create() twice with the same world and loads an empty scene, then checks that one
 * controller is left and that it is the object the first call made.
 */
#include "game/services/ServiceObjects.h"

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "game/services/TipsPanel.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using ServiceObjectsTest = ServicesTest;

TEST_F(ServiceObjectsTest, AreMadeOnceAndOutliveSceneLoads) {
  Engine::SceneRegistry::Register("ServiceObjectsTestScene", [](Engine::World&) { return true; });
  ServiceObjects::Create();
  OriginAdsRect* controller = OriginAdsRect::Instance();
  ASSERT_NE(controller, nullptr);
  ServiceObjects::Create();
  world->LoadSceneNow("ServiceObjectsTestScene");
  Frames(1);
  EXPECT_EQ(OriginAdsRect::Instance(), controller);
  EXPECT_EQ(world->FindObjectsOfType<OriginAdsRect>().size(), 1U);
  ASSERT_NE(TipsPanel::Instance(), nullptr);
  // The tips panel hangs under the controller's transform, so it is kept through the load as part
  // of that tree.
  EXPECT_EQ(&TipsPanel::Instance()->GetTransform().Root(), &controller->GetTransform());
}

}  // namespace
}  // namespace Velmora::Tests
