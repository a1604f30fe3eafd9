// Every text the level interface shows is drawn. A label whose rectangle is
// lower than one line of its font draws nothing when it truncates, so a
// caption can be set and still be missing from the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/level/TapLevelHarness.h"

namespace Velmora::Tests {
namespace {

class LevelInterfaceTextFitTest : public ::testing::Test, protected TapLevelHarness {
 protected:
  // The path of `object` below the interface, for the failure message.
  static std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* up = object.GetTransform().Parent(); up != nullptr; up = up->Parent())
      path = up->GetGameObject().Name() + "/" + path;
    return path;
  }
  // Each shown text that holds something places at least one glyph.
  void ExpectEveryShownTextDrawn(const char* page) {
    SCOPED_TRACE(page);
    int checked = 0;
    for (const Engine::Text* label : Find("Interface").GetComponentsInChildren<Engine::Text>(false)) {
      if (label->text.empty()) continue;
      ++checked;
      EXPECT_FALSE(label->AllGlyphs().empty())
          << PathOf(label->GetGameObject()) << " holds \"" << label->text << "\" and draws none of it";
    }
    EXPECT_GT(checked, 0);
  }
};

TEST_F(LevelInterfaceTextFitTest, EveryShownTextOfTheLevelAndItsResultIsDrawn) {
  Start();
  TapLevelScene& level = Play();
  ExpectEveryShownTextDrawn("the level");
  ClearToResult(level);
  Seconds(1.1F);
  ExpectEveryShownTextDrawn("the result's first page");
  Screen().OnRelationNextClick(true);
  Seconds(0.5F);
  ExpectEveryShownTextDrawn("the result's second page");
}

}  // namespace
}  // namespace Velmora::Tests
