/*
 * Checks what the reporter hands to the publisher SDK by reading the recorded SendEvent calls, and
 * checks its text counters on a component added by hand. Both ways of creating it, from the prefab
 * or with AddComponent, must set Instance().
 */
#include "game/services/TjDataManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "tests/game/services/ServicesTestKit.h"

namespace Velmora::Tests {
namespace {

using TjDataManagerTest = ServicesTest;

TEST_F(TjDataManagerTest, ReportsStoreAndSkinEventsWithTheirAttributes) {
  Engine::Instantiate(*Engine::Prefab::Load("Services"));
  TjDataManager* reporter = TjDataManager::Instance();
  ASSERT_NE(reporter, nullptr);
  // Drops calls recorded while the prefab was set up, so the indexes below count from the first
  // report.
  Sdk().ClearCalls();
  reporter->self_store("chair_03", "1");
  reporter->self_skin("1500");
  reporter->self_inGame();
  const auto events = Sdk().CallsOf("SendEvent");
  // Three methods were called but two events are expected: self_inGame() must send none.
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0]["name"], "self_store");
  EXPECT_EQ(events[0]["attributes"], nlohmann::json({{"item_id", "chair_03"}, {"unlock", "1"}}));
  EXPECT_EQ(events[1]["name"], "self_skin");
  EXPECT_EQ(events[1]["attributes"], nlohmann::json({{"money", "1500"}}));
}

TEST_F(TjDataManagerTest, TheCountersStartAtZeroAndClearBackToIt) {
  TjDataManager* reporter = world->CreateGameObject("Reporter")->AddComponent<TjDataManager>();
  EXPECT_EQ(TjDataManager::Instance(), reporter);
  // The counters are strings, so + joins them: three "0" values give "000", not a sum.
  EXPECT_EQ(reporter->skip + reporter->auto_ + reporter->next, "000");
  reporter->skip = "3";
  reporter->auto_ = "1";
  reporter->next = "7";
  reporter->ClearData();
  EXPECT_EQ(reporter->skip + reporter->auto_ + reporter->next, "000");
}

}  // namespace
}  // namespace Velmora::Tests
