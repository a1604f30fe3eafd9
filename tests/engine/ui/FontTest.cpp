// The font module: the shipped CJK font found through fontconfig and
// measured with FreeType, rasters for the glyph atlas, UTF-8 input, and what
// happens when a font is missing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The font library is one shared instance, so a test's settings would outlive it. Restoring the
// defaults on both sides keeps the tests independent of their order and leaves the real fonts for
// later suites.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override { FontLibrary::Instance().Configure(FontSettings::Defaults()); }
  void TearDown() override { FontLibrary::Instance().Configure(FontSettings::Defaults()); }
  // Goes through the whole text layout, so the result depends on the fonts configured at the
  // moment of the call.
  static float Measure(const std::string& text, float size) {
    return TextLayout::Build(text, {"", size, 1.0F}, std::nullopt).Width();
  }
};

TEST_F(FontTest, TheMainFontIsMicroHeiReadFromItsFile) {
  const Font& main = FontLibrary::Instance().Main();
  ASSERT_TRUE(main.HasOutlines()) << "the main font was not found; install fonts-wqy-microhei";
  EXPECT_EQ(main.FamilyName(), "WenQuanYi Micro Hei");
  EXPECT_EQ(main.FaceIndex(), 0);
  EXPECT_NE(main.Path().find("wqy-microhei.ttc"), std::string::npos);
  EXPECT_GT(main.Ascender(), 0.0F);
  EXPECT_LT(main.Descender(), 0.0F);
  // The descender is negative, so subtracting it adds the depth below the baseline; the small
  // allowance absorbs float rounding.
  EXPECT_GE(main.LineHeight(), main.Ascender() - main.Descender() - 1e-4F);
}

TEST_F(FontTest, ChineseAndLatinOfTheSameLengthMeasureDifferentlyAndBothAreNonZero) {
  ASSERT_TRUE(FontLibrary::Instance().Main().HasOutlines());
  const float chinese = Measure("关卡广告未", 32.0F);
  const float latin = Measure("Coins", 32.0F);
  EXPECT_GT(latin, 0.0F);
  EXPECT_GT(chinese, 0.0F);
  EXPECT_NE(chinese, latin);
  // Ideographs fill the em square; the Latin letters come from their own advances (79.3 unhinted).
  EXPECT_FLOAT_EQ(chinese, 5.0F * 32.0F);
  EXPECT_NEAR(latin, 79.3F, 0.1F);
  // The letters' own widths cancel in the subtraction, leaving the advance of the space.
  EXPECT_NEAR(Measure("a b", 32.0F) - Measure("ab", 32.0F), 8.3F, 0.1F);  // one space
}

TEST_F(FontTest, MeasurementScalesWithTheFontSize) {
  const float small = Measure("Coins 金币", 20.0F);
  const float large = Measure("Coins 金币", 60.0F);
  // This holds only while advances stay unhinted: rounding them to whole pixels at each size would
  // break the exact factor of 60 / 20 = 3.
  EXPECT_NEAR(large, 3.0F * small, 1e-3F);
}

TEST_F(FontTest, RastersCoverTheGlyphAtTheAskedSize) {
  const Font& main = FontLibrary::Instance().Main();
  ASSERT_TRUE(main.HasOutlines());
  const auto glyph = main.FindGlyph(U'关');
  ASSERT_TRUE(glyph);
  const auto small = main.Rasterize(*glyph, 16);
  const auto large = main.Rasterize(*glyph, 64);
  ASSERT_TRUE(small && large);
  // The size is four times larger, but asking only for more than twice the width leaves room for
  // rounding to whole pixels.
  EXPECT_GT(large->width, 2 * small->width);
  EXPECT_LE(large->width, 64);
  EXPECT_GT(large->top, 0);
  // One coverage value per pixel, with no padding at the end of a row.
  ASSERT_EQ(large->coverage.size(), static_cast<size_t>(large->width * large->height));
  int inked = 0;
  for (auto c : large->coverage) inked += c > 128 ? 1 : 0;
  // At least a tenth of the pixels must be more than half covered, which a blank or nearly blank
  // bitmap would fail.
  EXPECT_GT(inked, large->width * large->height / 10);
  EXPECT_FALSE(main.FindGlyph(0x10FFFD));  // a private-use character no font has
}

TEST_F(FontTest, FontconfigNeverPassesAnotherFamilyOffAsTheOneAskedFor) {
  EXPECT_TRUE(FontLibrary::FindFamily("WenQuanYi Micro Hei"));
  // Fontconfig answers an unknown family with its closest match, so a lookup that accepted
  // whatever came back would find a font here too.
  EXPECT_FALSE(FontLibrary::FindFamily("No Such Family Velmora"));
}

TEST_F(FontTest, AMissingFontIsLoggedAndTheNextFontOfTheChainServes) {
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so it has to be removed before the test
  // ends. It stays in place until Main() has returned, so errors logged by either Configure or
  // Main are caught.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  FontSettings settings = FontSettings::Defaults();
  // Added to the defaults rather than replacing them, so the chain still holds MicroHei to fall
  // back on.
  settings.fonts.push_back({"Gone", "No Such Family Velmora", "", 0});
  settings.main = "Gone";
  FontLibrary::Instance().Configure(settings);
  const Font& primary = FontLibrary::Instance().Main();
  Log::RemoveSink(sink);
  EXPECT_EQ(primary.Name(), "MicroHei");
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("font 'Gone' not found"), std::string::npos) << errors.front();
  EXPECT_NE(errors.front().find("VELMORA_FONT"), std::string::npos);
}

TEST_F(FontTest, WithNoFontAtAllTextIsMeasuredApproximatelyAndNotDrawn) {
  const int sink = Log::AddSink([](LogLevel, std::string_view) {});
  // Built without Defaults(), so the missing font is the only one listed here.
  FontSettings settings;
  settings.fonts.push_back({"Gone", "No Such Family Velmora", "", 0});
  settings.main = "Gone";
  FontLibrary::Instance().Configure(settings);
  const Font& standIn = FontLibrary::Instance().Main();
  Log::RemoveSink(sink);
  EXPECT_FALSE(standIn.HasOutlines());
  EXPECT_FALSE(standIn.Rasterize(*standIn.FindGlyph(U'A'), 32));
  // Without outlines an ideograph counts as a full em and a Latin letter as half: 2 * 10 = 20
  // here, 2 * 5 = 10 below.
  EXPECT_FLOAT_EQ(Measure("关卡", 10.0F), 20.0F);
  EXPECT_FLOAT_EQ(Measure("ab", 10.0F), 10.0F);
}

TEST_F(FontTest, TheEnvironmentReplacesTheMainFontFile) {
  const auto microHei = FontLibrary::FindFamily("WenQuanYi Micro Hei");
  // The last check that can leave the test early comes before the variable is set, so a failure
  // cannot leave it set for other tests.
  ASSERT_TRUE(microHei);
  // Face 1 of the same collection is the monospaced cut: a different family proves the override took.
  ::setenv("VELMORA_FONT", (microHei->first + "#1").c_str(), 1);
  // The variable stays set through both Configure and Main, and is cleared before TearDown
  // configures the defaults again.
  FontLibrary::Instance().Configure(FontSettings::Defaults());
  const Font& main = FontLibrary::Instance().Main();
  ::unsetenv("VELMORA_FONT");
  EXPECT_EQ(main.FaceIndex(), 1);
  EXPECT_EQ(main.FamilyName(), "WenQuanYi Micro Hei Mono");
}

TEST_F(FontTest, FontSettingsThatNameUnlistedFontsAreReported) {
  LoadReport fine;
  FontSettings::Defaults().Check("FontSettings.json", fine);
  EXPECT_TRUE(fine.Ok()) << fine.ToString();

  FontSettings broken = FontSettings::Defaults();
  // This one entry is wrong in three ways: a repeated name, no source and a negative face. With
  // the unlisted main font and fallback that makes the five errors counted below. Its index 3
  // follows from the three default fonts, so changing the defaults' lists shifts the expected
  // paths.
  broken.fonts.push_back({"MicroHei", "", "", -1});
  broken.main = "Title";
  broken.fallbacks.push_back("Emoji");
  LoadReport report;
  broken.Check("FontSettings.json", report);
  const std::string all = report.ToString();
  for (const char* expected : {"fonts[3].name", "listed twice", "a family or a file", "fonts[3].face", "main",
                               "'Title' is not listed", "fallbacks[3]", "'Emoji' is not listed", "FontSettings.json"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
  EXPECT_EQ(report.Errors().size(), 5U);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

TEST(Utf8Test, DecodesCharactersAndReplacesEachBadByte) {
  // Each bad byte gives its own U+FFFD and decoding resumes at the very next byte. For the
  // truncated E5 85, E5 lacks its third byte and is replaced, then 85 is a lone continuation and
  // is replaced too. The "a\x80" literal is split because a hex escape would otherwise swallow the
  // following b as another digit.
  const std::vector<Utf8Case> cases = {
      {"ascii", "Coin", U"Coin"},
      {"two, three and four bytes", "\xC3\xA9\xE5\x85\xB3\xF0\x9F\x98\x80", U"\u00E9\u5173\U0001F600"},
      {"lone continuation",
       "a\x80"
       "b",
       U"a\uFFFD"
       U"b"},
      {"truncated sequence", "\xE5\x85", U"\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past the last character", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
  }
  EXPECT_EQ(EncodeUtf8(U"关卡 12"), "关卡 12");
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"\U0001F600\u00E9")), U"\U0001F600\u00E9");
}

}  // namespace
}  // namespace Velmora::Tests
