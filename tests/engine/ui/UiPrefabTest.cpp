// Screens authored as data: every UI component reads its fields from a
// prefab, references inside it resolve, and bad values name their place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
namespace fs = std::filesystem;

// Checks what a prefab file turns into once it is built. SetUp points the asset database at the
// fixture assets, and each test has a World of its own. One test loads a good panel, instantiates
// it, steps one frame and reads fields, rects and resolved references from the live objects. The
// other writes a faulty prefab to a temporary folder, loads and builds it with one shared report,
// then searches that report's text.
class UiPrefabTest : public ::testing::Test {
 protected:
  void SetUp() override { AssetDatabase::Initialize({fs::path(VELMORA_TEST_FIXTURES) / "assets"}); }
  World world;
};

TEST_F(UiPrefabTest, APanelReadFromAFileIsLaidOutAndWired) {
  auto prefab = Prefab::Load("TestUiPanel");
  ASSERT_TRUE(prefab);
  GameObject* panel = Instantiate(*prefab);
  ASSERT_NE(panel, nullptr);
  // Rects, the slider's fill and the mask flag are all read after this frame, once the canvas has
  // had a step to work in.
  world.Step(kUiFrame);

  EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, 3);
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5F);
  GameObject& claim = panel->GetTransform().Find("Claim")->GetGameObject();
  EXPECT_EQ(claim.GetComponent<RectTransform>()->CanvasRect(), Rect(300, 96, 480, 140));
  const Image* image = claim.GetComponent<Image>();
  EXPECT_EQ(image->PictureName(), "TestButton.png");
  EXPECT_EQ(image->imageType, ImageType::Filled);
  EXPECT_EQ(image->color.ToHex(), "#FF5C8AFF");
  const Button* button = claim.GetComponent<Button>();
  // Pointers are compared, so the reference must lead to the Image on this very object and not
  // merely to an equal one.
  EXPECT_EQ(button->targetGraphic.Get(), image);
  EXPECT_EQ(button->colors.pressedColor.ToHex(), "#E0E0E0FF");
  EXPECT_TRUE(image->IsMask());

  const Text* label = panel->GetTransform().Find("Claim/Label")->GetGameObject().GetComponent<Text>();
  EXPECT_EQ(label->text, "领取");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->horizontalOverflow, HorizontalWrapMode::Overflow);
  // The label comes out as large as the Claim rect above, 480 by 140.
  EXPECT_EQ(label->GetRectTransform().Size(), Vector2(480, 140));

  const RectTransform* list = panel->GetTransform().Find("List")->GetGameObject().GetComponent<RectTransform>();
  // The written-out sum makes the expected height 208.
  EXPECT_FLOAT_EQ(list->Size().y, 24 + 160 + 24);
  EXPECT_FLOAT_EQ(list->GetGameObject().GetComponent<VerticalLayoutGroup>()->padding.left, 48.0F);

  const Slider* slider = panel->GetTransform().Find("Relation")->GetGameObject().GetComponent<Slider>();
  EXPECT_FALSE(slider->IsInteractable());
  EXPECT_EQ(slider->fillRect.Get(),
            panel->GetTransform().Find("Relation/Fill")->GetGameObject().GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4F);

  const GuideMask* guide = panel->GetTransform().Find("Guide")->GetGameObject().GetComponent<GuideMask>();
  // An assertion, because the next line indexes the first target.
  ASSERT_EQ(guide->targets.size(), 1U);
  EXPECT_EQ(guide->targets[0].Get(), claim.GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(guide->padding, 8.0F);
}

TEST_F(UiPrefabTest, BadValuesNameTheObjectComponentAndField) {
  const fs::path dir = fs::temp_directory_path() / "velmora-ui-prefab-test";
  fs::create_directories(dir / "prefabs");
  {
    // The stream lives in its own block so that it is closed, and its text flushed, before the
    // prefab is loaded.
    std::ofstream file(dir / "prefabs" / "BrokenLabel.json");
    file << R"({ "name": "Root", "children": [ { "name": "Label", "components": [
             { "type": "Text", "alignment": "Middle", "fontSize": "big" },
             { "type": "ContentSizeFitter", "horizontalFit": "Widest" } ] } ] })";
  }
  // This second call adds the temporary folder as a root, which lets Load find BrokenLabel by
  // name. It must come after the file is written.
  AssetDatabase::Initialize({fs::path(VELMORA_TEST_FIXTURES) / "assets", dir});
  LoadReport report;
  auto prefab = Prefab::Load("BrokenLabel", report);
  // Bad field values do not fail the load; they only go into the report, which is handed on to
  // BuildPrefab as well.
  ASSERT_TRUE(prefab);
  BuildPrefab(world, *prefab, nullptr, report);
  world.ResumeActivation();
  const std::string all = report.ToString();
  EXPECT_NE(all.find("Label"), std::string::npos) << all;
  EXPECT_NE(all.find("Text"), std::string::npos) << all;
  EXPECT_NE(all.find("alignment"), std::string::npos) << all;
  // The rejected text itself is quoted in the problem, not just the field it was given to.
  EXPECT_NE(all.find("unknown value \"Middle\""), std::string::npos) << all;
  EXPECT_NE(all.find("fontSize"), std::string::npos) << all;
  // This is the third bad value and sits in a second component, so reading must go on past the
  // first problem.
  EXPECT_NE(all.find("horizontalFit"), std::string::npos) << all;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Velmora::Tests
