// Line breaking and placement of text: Chinese breaks between any two
// characters, Latin at spaces, long words inside; alignment and truncation.
#include <gtest/gtest.h>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Lays out short texts and checks where lines break, how wide and tall the block is, and where its
// glyphs land in a box. Build turns a string, a style and an optional wrap width into lines of
// glyphs; Place then puts those glyphs into a rectangle. Expected widths are measured with the
// same fonts through Width rather than written down, so the wrap cases are multiples of real word
// and ideograph widths. The fonts must be configured before anything is measured, which the
// fixture does before each test.
constexpr float kSize = 40.0F;

float Width(const std::string& text) { return TextLayout::Build(text, {"", kSize, 1.0F}, std::nullopt).Width(); }

// Rebuilds each line's text from its glyphs, so a space that hangs at the end shows up in the
// result while a newline does not.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.Lines()) {
    std::u32string chars;
    for (const auto& g : line.glyphs) chars.push_back(g.character);
    lines.push_back(EncodeUtf8(chars));
  }
  return lines;
}

struct WrapCase {
  const char* name;
  std::string text;
  // Zero stands for no wrapping; the loop then leaves the optional width empty.
  float width;  // the wrap width
  std::vector<std::string> lines;
};

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontLibrary::Instance().Configure(FontSettings::Defaults());
    // Stops the test here if the main font has no outlines, since the measurements below would
    // then mean little.
    ASSERT_TRUE(FontLibrary::Instance().Main().HasOutlines());
  }
};

TEST_F(TextLayoutTest, LinesBreakWhereTheRulesAllow) {
  const float han = Width("关");
  const float word = Width("pin");
  // A space cannot be measured alone, because trailing spaces do not count in the width; it is
  // taken as the difference it makes between two letters.
  const float space = Width("a b") - Width("ab");
  ASSERT_LT(word, han * 1.5F);  // the boundary case below needs "pin" to fit in one and a half ideographs
  // The widths fall between two outcomes on purpose. At 3.5 ideographs three fit and a fourth does
  // not, so seven characters break as 3, 3 and 1. At two words and one and a half spaces, "pin
  // pin" fits and its second trailing space would not, yet it hangs there instead of starting the
  // next line.
  const std::vector<WrapCase> cases = {
      {"Chinese breaks between any two characters", "关卡广告未加载", han * 3.5F, {"关卡广", "告未加", "载"}},
      {"Latin breaks at spaces", "pin pin pin", word * 2.0F + space * 1.5F, {"pin pin ", "pin"}},
      {"a space hangs past the edge", "pin pin", word + space * 0.5F, {"pin ", "pin"}},
      {"a word longer than the line breaks inside", "pinpinpin", word * 1.2F, {"pin", "pin", "pin"}},
      {"Latin next to Chinese breaks at the boundary", "pin关卡", han * 1.5F, {"pin", "关", "卡"}},
      {"a break before Chinese keeps the Latin word whole",
       "ab pin关卡",
       Width("ab pin") + han * 0.5F,
       {"ab pin", "关卡"}},
      {"a break after Chinese keeps the Latin word whole", "关卡pin", Width("关卡") + word * 0.5F, {"关卡", "pin"}},
      {"Chinese after a Latin word stays with room", "pin关卡", word + han * 2.0F, {"pin关卡"}},
      {"newlines always break", "关\n\n卡", 0.0F, {"关", "", "卡"}},
      {"no width: one line", "pin pin pin pin", 0.0F, {"pin pin pin pin"}},
      {"a line that fits exactly does not break", "关卡", han * 2.0F, {"关卡"}},
  };
  for (const auto& c : cases) {
    std::optional<float> wrap;
    if (c.width > 0.0F) wrap = c.width;
    const TextLayout layout = TextLayout::Build(c.text, {"", kSize, 1.0F}, wrap);
    EXPECT_EQ(LinesOf(layout), c.lines) << c.name;
    for (const auto& line : layout.Lines()) {
      if (wrap) {
        // Holds for lines with a hanging space as well, because the line's width leaves that space
        // out.
        EXPECT_LE(line.width, *wrap + 0.02F) << c.name;
      }
    }
  }
}

TEST_F(TextLayoutTest, HangingSpacesDoNotCountInTheWidthAndEmptyTextHasNoLines) {
  EXPECT_FLOAT_EQ(Width("pin   "), Width("pin"));
  const TextLayout empty = TextLayout::Build("", {"", kSize, 1.0F}, 100.0F);
  EXPECT_TRUE(empty.Lines().empty());
  EXPECT_EQ(empty.Height(), 0.0F);
  const TextLayout three = TextLayout::Build("a\nb\nc", {"", kSize, 1.5F}, std::nullopt);
  // The spacing of 1.5 multiplies every line's height, the last one included.
  EXPECT_FLOAT_EQ(three.Height(), 3.0F * three.PrimaryFont().LineHeight() * kSize * 1.5F);
}

struct PlaceCase {
  TextAnchor alignment;
  float left;  // expected x of the first glyph's pen, as a fraction of the free width
  float top;   // expected gap above the block, as a fraction of the free height
};

TEST_F(TextLayoutTest, PlacementAlignsLinesAcrossAndTheBlockDown) {
  const TextLayout layout = TextLayout::Build("关卡", {"", kSize, 1.0F}, std::nullopt);
  const Rect box{-100.0F, -50.0F, 400.0F, 300.0F};
  // What the text leaves over is shared out by the alignment: with two ideographs of 40 in a box
  // of 400, 320 is free, so the first pen is at -100, 60 or 220 for left, centre or right.
  const float freeWidth = box.width - layout.Width();
  const float freeHeight = box.height - layout.Height();
  const Font& font = layout.PrimaryFont();
  // Half of the line step that the ascent and descent do not use; it lies above the text as well
  // as below.
  const float slot = (layout.LineStep() - (font.Ascender() - font.Descender()) * kSize) * 0.5F;
  const std::vector<PlaceCase> cases = {
      {TextAnchor::UpperLeft, 0.0F, 0.0F},    {TextAnchor::UpperRight, 1.0F, 0.0F},
      {TextAnchor::MiddleCenter, 0.5F, 0.5F}, {TextAnchor::LowerCenter, 0.5F, 1.0F},
      {TextAnchor::LowerLeft, 0.0F, 1.0F},
  };
  for (const auto& c : cases) {
    const auto glyphs = layout.Place(box, c.alignment, true);
    ASSERT_EQ(glyphs.size(), 2U);
    EXPECT_NEAR(glyphs[0].origin.x, box.x + freeWidth * c.left, 1e-3F) << static_cast<int>(c.alignment);
    // Y grows upwards, so the baseline is found by going down from the box's top: past the free
    // space above the block, the half gap, then the ascent.
    const float baseline = box.YMax() - freeHeight * c.top - slot - font.Ascender() * kSize;
    EXPECT_NEAR(glyphs[0].origin.y, baseline, 1e-3F) << static_cast<int>(c.alignment);
    EXPECT_NEAR(glyphs[1].origin.x - glyphs[0].origin.x, kSize, 1e-3F);
    // The outline lies inside the box.
    EXPECT_GE(glyphs[0].Quad().YMin(), box.YMin() - 1e-3F);
    EXPECT_LE(glyphs[0].Quad().YMax(), box.YMax() + 1e-3F);
  }
}

TEST_F(TextLayoutTest, TruncationKeepsOnlyTheLinesThatFit) {
  const TextLayout layout = TextLayout::Build("一\n二\n三", {"", kSize, 1.0F}, std::nullopt);
  const float step = layout.LineStep();
  // Room for two and a half lines: the half line must not count. Each line holds one glyph, so the
  // glyph counts below are also line counts.
  const Rect twoLines{0.0F, 0.0F, 200.0F, step * 2.5F};
  EXPECT_EQ(layout.VisibleLineCount(twoLines, true), 2);
  EXPECT_EQ(layout.Place(twoLines, TextAnchor::UpperLeft, true).size(), 2U);
  EXPECT_EQ(layout.Place(twoLines, TextAnchor::UpperLeft, false).size(), 3U);
  // Even the first line is dropped when it does not fit whole.
  EXPECT_EQ(layout.VisibleLineCount({0.0F, 0.0F, 200.0F, step * 0.5F}, true), 0);
}

}  // namespace
}  // namespace Velmora::Tests
