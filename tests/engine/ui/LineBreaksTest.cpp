// Where lines may break, by the Unicode rules with the emoji sequences kept whole.
#include "engine/ui/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Utf8.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// The text with "|" wherever a line may break between two characters.
std::string Marked(const std::string& text) {
  const std::u32string chars = DecodeUtf8(text);
  const auto breaks = FindLineBreaks(chars);
  std::u32string marked;
  for (size_t i = 0; i < chars.size(); ++i) {
    marked.push_back(chars[i]);
    if (i + 1 < chars.size() && breaks[i] != LineBreak::None) marked.push_back(U'|');
  }
  return EncodeUtf8(marked);
}

struct BreakCase {
  const char* name;
  const char* text;
  const char* marked;
};

TEST(LineBreaksTest, BreaksFollowTheUnicodeRules) {
  const BreakCase cases[] = {
      {"Chinese between any two characters", "关卡广告", "关|卡|广|告"},
      {"no break before a Chinese comma or full stop", "好的，走吧。", "好|的，|走|吧。"},
      {"no break before closing punctuation of any kind", "真的！好？嗯、对；是：", "真|的！|好？|嗯、|对；|是："},
      {"no break after an opening bracket, none before a closing one", "说（中文）好", "说|（中|文）|好"},
      {"corner brackets and curly quotes open and close", "他说「好」和“行”了", "他|说|「好」|和|“行”|了"},
      {"an ellipsis stays with the text before it", "等等……好", "等|等……|好"},
      {"Latin at spaces, and after a hyphen", "a well-known pin", "a |well-|known |pin"},
      {"a long English word has no break inside", "extraordinarily", "extraordinarily"},
      {"mixed: Chinese next to Latin breaks at the boundary", "点Coins领取", "点|Coins|领|取"},
      {"numbers and their units stay together", "100%的金币", "100%|的|金|币"},
      {"emoji break like ideographs", "我💕你", "我|💕|你"},
      {"a couple joined by zero-width joiners stays whole", "a👩‍❤️‍👨b", "a|👩‍❤️‍👨|b"},
      {"a skin tone stays with its hand", "👍🏽👍", "👍🏽|👍"},
      {"flags pair their regional indicators", "🇨🇳🇺🇸", "🇨🇳|🇺🇸"},
      {"a lone regional indicator after a flag stands apart", "🇨🇳🇺", "🇨🇳|🇺"},
      // The library itself stops the program on these two (a failed assertion) unless they are kept from it.
      {"a noncharacter is laid out like an unknown letter", "a\uFFFFb", "a|\uFFFF|b"},
      {"a keycap stays whole", "我1️⃣你", "我|1️⃣|你"},
  };
  for (const auto& c : cases) EXPECT_EQ(Marked(c.text), c.marked) << c.name;
}

// The library stops the program on some classes it has no rules for (it did on flags and
// U+FFFF): every character of Unicode, alone between letters and in a run of its own kind,
// gives one entry a character, and the text's end is a place to break.
TEST(LineBreaksTest, EveryCharacterOfUnicodeIsSafeToBreak) {
  std::u32string all;
  std::u32string doubled;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    all.push_back(U'a');
    all.push_back(c);
    doubled.push_back(c);
    doubled.push_back(c);
  }
  for (const std::u32string* text : {&all, &doubled}) {
    const auto breaks = FindLineBreaks(*text);
    ASSERT_EQ(breaks.size(), text->size());
    EXPECT_NE(breaks.back(), LineBreak::None);
  }
}

TEST(LineBreaksTest, ClosingPunctuationNeverStartsALine) {
  for (const char32_t c : std::u32string(U"，。！？、；：）」』》…%,.!?)]\u200D\uFE0F\U0001F3FD"))
    EXPECT_TRUE(NeverStartsALine(c)) << EncodeUtf8(std::u32string(1, c));
  for (const char32_t c : std::u32string(U"好aZ1（「“(👩\U0001F1E8\uFFFF"))
    EXPECT_FALSE(NeverStartsALine(c)) << EncodeUtf8(std::u32string(1, c));
}

TEST(LineBreaksTest, OneEntryACharacterAndABreakAtTheEnd) {
  EXPECT_TRUE(FindLineBreaks(U"").empty());
  const auto breaks = FindLineBreaks(U"ab");
  ASSERT_EQ(breaks.size(), 2U);
  EXPECT_EQ(breaks[0], LineBreak::None);
  EXPECT_NE(breaks[1], LineBreak::None);
}

}  // namespace
}  // namespace Velmora::Tests
