// The bonus caption's shine stays masked by every glyph of the text, those of
// a fallback font included.
#include <gtest/gtest.h>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "game/result/LocalizeBonusLevelText.h"
#include "tests/common/TempAssets.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The fixture builds a caption in a font without Chinese glyphs, with a mask on the text and a
// shine image below it, and fills it from a small text table. The MIXED text needs a fallback
// font, whose glyphs are drawn by a sub-mesh of their own; LATIN does not. The tests step a few
// frames and then look at SlashCopy to see whether the caption moved its shine and mask to the
// sub-mesh or left them alone.
class LocalizeBonusLevelTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontLibrary::Instance().Configure(FontSettings::Defaults());
    // The split between own and fallback glyphs depends on this very font, so without it the tests
    // are skipped instead of failing.
    if (FontLibrary::Instance().Find("DejaVuSans") == nullptr) GTEST_SKIP() << "DejaVu Sans is not installed";
    assets.Write("tables/LocalizeTextMaster.json",
                 {{"type", "LocalizeTextMaster"},
                  {"data", nlohmann::json::array({{{"key", "MIXED"}, {"texts", {"Bonus 关卡", "", "Bonus 关卡"}}},
                                                  {{"key", "LATIN"}, {"texts", {"Bonus", "", "Bonus"}}}})}});
    assets.Use();
  }
  // The caption in a Latin-only font, its mask and its shine.
  Result::LocalizeBonusLevelText& Caption(const std::string& key) {
    RectTransform& rect = MakeRect(world, canvas.GetTransform(), "Caption", {.sizeDelta = {800, 200}});
    AddTo<Text>(rect).font = "DejaVuSans";
    AddTo<Mask>(rect);
    RectTransform& slash = MakeRect(world, rect.GetTransform(), "Slash", {.sizeDelta = {60, 300}});
    Image& shine = AddTo<Image>(slash);
    // Added last: its Awake fills the text.
    rect.GetGameObject().SetActive(false);
    auto& caption = AddTo<Result::LocalizeBonusLevelText>(rect);
    // The key and the shine are set while the object is inactive. On an active object Awake would
    // run as soon as the component is added, before either is known.
    caption.key = key;
    caption.slashEffect = &shine;
    rect.GetGameObject().SetActive(true);
    return caption;
  }
  TempAssets assets;
  World world;
  // Built from the world, so it has to be declared after it: members are initialised in order of
  // declaration.
  Canvas& canvas = MakeCanvas(world);
};

TEST_F(LocalizeBonusLevelTextTest, FallbackGlyphsGetTheirOwnMaskAndAShineThatFollowsTheAuthoredOne) {
  auto& caption = Caption("MIXED");
  auto* text = caption.GetGameObject().GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "Bonus 关卡");
  for (int i = 0; i < 3; ++i) world.Step(kUiFrame);
  GameObject* copy = caption.SlashCopy();
  ASSERT_NE(copy, nullptr);
  Transform* sub = copy->GetTransform().Parent();
  ASSERT_NE(sub->GetGameObject().GetComponent<TextSubMesh>(), nullptr);
  EXPECT_NE(sub->GetGameObject().GetComponent<Mask>(), nullptr);
  // With the copy in place the authored mask and shine are switched off, so that only the copy is
  // drawn.
  EXPECT_FALSE(caption.GetGameObject().GetComponent<Mask>()->Enabled());
  EXPECT_FALSE(caption.slashEffect.Get()->Enabled());
  EXPECT_TRUE(copy->GetComponent<Image>()->Enabled());

  // The authored shine sweeps; the copy keeps up in the same frame.
  caption.slashEffect.Get()->GetTransform().SetPosition({123, 45, 0});
  world.Step(kUiFrame);
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(123, 45, 0));
  world.Step(kUiFrame);
  EXPECT_EQ(caption.SlashCopy(), copy) << "made once";
}

TEST_F(LocalizeBonusLevelTextTest, ACaptionInItsOwnFontKeepsItsShineAndMask) {
  auto& caption = Caption("LATIN");
  for (int i = 0; i < 3; ++i) world.Step(kUiFrame);
  EXPECT_EQ(caption.SlashCopy(), nullptr);
  EXPECT_TRUE(caption.GetGameObject().GetComponent<Mask>()->Enabled());
  EXPECT_TRUE(caption.slashEffect.Get()->Enabled());
  // The one child is the shine, so no sub-mesh was added for this text.
  EXPECT_EQ(caption.GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace Velmora::Tests
