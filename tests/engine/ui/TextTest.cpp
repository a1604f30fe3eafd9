// The UI text as a graphic: glyphs that its font lacks are drawn by a child
// per fallback font, kept in step with the text.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks how a text splits its glyphs between itself and children that draw what its own font
// lacks. A test sets the text, steps the world so that the children are made or brought up to
// date, and then asks SubMeshFor for the child that belongs to a given font. The helpers reduce
// glyphs to their characters and count such children. Without DejaVu Sans the tests are skipped,
// because they need a font with known gaps.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontLibrary::Instance().Configure(FontSettings::Defaults());
    if (FontLibrary::Instance().Find("DejaVuSans") == nullptr) GTEST_SKIP() << "DejaVu Sans is not installed";
  }

  Text& MakeText(const std::string& font, const std::string& value) {
    RectTransform& rect = MakeRect(world, canvas.GetTransform(), "Caption",
                                   {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {800, 200}, {0, 0}});
    Text& text = AddTo<Text>(rect);
    text.font = font;
    text.text = value;
    return text;
  }
  static std::u32string Characters(const std::vector<PlacedGlyph>& glyphs) {
    std::u32string out;
    for (const auto& g : glyphs) out.push_back(g.character);
    return out;
  }
  // Counts only children that carry a TextSubMesh, so other objects under the text would not
  // disturb the result.
  static int SubMeshCount(const Text& text) {
    int n = 0;
    for (Transform* child : text.GetTransform().Children())
      n += child->GetGameObject().GetComponent<TextSubMesh>() != nullptr ? 1 : 0;
    return n;
  }

  World world;
  Canvas& canvas = MakeCanvas(world);
};

TEST_F(TextTest, GlyphsMissingFromTheTextsFontAreDrawnByAChildOfTheText) {
  Text& caption = MakeText("DejaVuSans", "Bonus 关卡");
  caption.color = Color(1.0F, 0.5F, 0.0F, 1.0F);
  // Setting the text makes no child by itself; that waits for the step below.
  EXPECT_EQ(caption.GetTransform().ChildCount(), 0);
  world.Step(kUiFrame);

  const Font* microHei = FontLibrary::Instance().Find("MicroHei");
  TextSubMesh* sub = caption.SubMeshFor(*microHei);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(SubMeshCount(caption), 1);
  EXPECT_EQ(sub->GetTransform().Parent(), &caption.GetTransform());
  // The space is in neither list, since it leaves no glyph to draw.
  EXPECT_EQ(Characters(caption.Glyphs()), U"Bonus");
  EXPECT_EQ(Characters(sub->Glyphs()), U"关卡");
  EXPECT_EQ(sub->color, caption.color);
  EXPECT_FALSE(sub->raycastTarget);
  // The child shares the text's rectangle, so the glyphs sit where the whole line puts them.
  EXPECT_EQ(sub->GetRectTransform().ScreenRect(), caption.GetRectTransform().ScreenRect());
  const auto all = caption.AllGlyphs();
  // Five letters and two ideographs make seven, so index 5 is the first ideograph. Its origin must
  // be the one from the whole line: a child that laid out its part alone would start again at the
  // line's beginning.
  ASSERT_EQ(all.size(), 7U);
  EXPECT_EQ(sub->Glyphs()[0].origin, all[5].origin);

  // The child stays (now empty) when the text no longer needs it, and is not made twice.
  caption.text = "Bonus";
  world.Step(kUiFrame);
  caption.text = "关卡 Bonus 关卡";
  world.Step(kUiFrame);
  EXPECT_EQ(SubMeshCount(caption), 1);
  // Both runs of ideographs, before and after the Latin word, go to the same child in text order.
  EXPECT_EQ(Characters(caption.SubMeshFor(*microHei)->Glyphs()), U"关卡关卡");
}

TEST_F(TextTest, ATextWhollyInItsOwnFontMakesNoChild) {
  Text& latin = MakeText("DejaVuSans", "Bonus level");
  Text& chinese = MakeText("", "关卡 12");
  world.Step(kUiFrame);
  EXPECT_EQ(latin.GetTransform().ChildCount(), 0);
  EXPECT_EQ(chinese.GetTransform().ChildCount(), 0);
  // The digits come from the text's own font too, so a change of script alone does not call for a
  // child.
  EXPECT_EQ(Characters(chinese.Glyphs()), U"关卡12");
}

TEST_F(TextTest, ASymbolTheMainFontLacksComesFromTheNextFallback) {
  Text& text = MakeText("", "爱\u2764");
  world.Step(kUiFrame);
  const TextSubMesh* sub = text.SubMeshFor(*FontLibrary::Instance().Find("DejaVuSans"));
  // The heart is asked for under DejaVu Sans, so this also checks which fallback was chosen.
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(Characters(sub->Glyphs()), U"\u2764");
  EXPECT_EQ(Characters(text.Glyphs()), U"爱");
}

TEST_F(TextTest, TheChildIsNoListItemAndACopiedTextKeepsOneChild) {
  RectTransform& list = MakeRect(world, canvas.GetTransform(), "List", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}});
  AddTo<VerticalLayoutGroup>(list);
  RectTransform& item = MakeRect(world, list.GetTransform(), "Item");
  Text& text = AddTo<Text>(item);
  text.font = "DejaVuSans";
  text.text = "Go 出发";
  world.Step(kUiFrame);
  // The list sees the item alone: the child hangs one level lower, under the item's text, and
  // takes no row of its own.
  EXPECT_EQ(list.GetGameObject().GetComponent<VerticalLayoutGroup>()->RectChildren().size(), 1U);
  ASSERT_EQ(SubMeshCount(text), 1);
  // Its mask clips to the text's own glyphs, the child's mask to the fallback ones.
  AddTo<Mask>(item);
  TextSubMesh* sub = text.SubMeshFor(*FontLibrary::Instance().Find("MicroHei"));
  sub->GetGameObject().AddComponent<Mask>();
  EXPECT_TRUE(text.IsMask());
  EXPECT_TRUE(sub->IsMask());
  // The child is clipped by its parent's mask but not by the mask it carries itself, so only the
  // text is listed.
  EXPECT_EQ(sub->ClippingMasks(), std::vector<const Graphic*>{&text});

  // Copied after the child exists, and then stepped: the copy must end with one child, not with a
  // copied one and a new one beside it.
  GameObject* copy = Instantiate(item.GetGameObject(), &list.GetTransform());
  world.Step(kUiFrame);
  EXPECT_EQ(SubMeshCount(*copy->GetComponent<Text>()), 1);
}

}  // namespace
}  // namespace Velmora::Tests
