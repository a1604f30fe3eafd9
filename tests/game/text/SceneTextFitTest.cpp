// Every text written into a shipped scene is drawn, shown or not yet shown:
// a label whose rectangle is lower than one line of its font truncates to
// nothing, and the player meets an empty button or a missing caption.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

class SceneTextFitTest : public ::testing::Test, protected FlowHarness {};

TEST_F(SceneTextFitTest, EveryAuthoredTextOfTheShippedScenesPlacesItsGlyphs) {
  UseAssets();
  Launch();
  for (const char* scene : {"Introduction", "Pin", "Relation", "Gift", "FakeReward", "Room"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(world->LoadSceneNow(scene));
    Frames(3);
    int checked = 0;
    for (const Engine::Text* label : world->FindObjectsOfType<Engine::Text>(true)) {
      if (label->text.empty()) continue;
      ++checked;
      EXPECT_FALSE(label->AllGlyphs().empty())
          << label->GetGameObject().Name() << " holds \"" << label->text << "\" and draws none of it";
    }
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace Velmora::Tests
