/*
 * Covers a word filter in three steps: parsing a text into a set of normalized words, searching a
 * name for one of them, and using the shipped list to replace a refused name. Parsing and
 * searching take the list as a value, so those tests need no assets; the last one loads the list
 * that isForbidden and CheckedName consult.
 */
#include "game/services/ForbiddenWords.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"

namespace Velmora::Tests {
namespace {

using Words = std::set<std::string>;

TEST(ForbiddenWords, TheListIsReadLineByLineAndWordByWord) {
  struct Case {
    const char* name;
    const char* text;
    Words words;
  };
  // A line is a note only when it starts with two dashes. Lowercasing keeps the width of a letter:
  // full-width ＧＭ becomes ｇｍ, not ASCII gm.
  const std::vector<Case> cases = {
      {"one word a line", "alpha\nbeta\n", {"alpha", "beta"}},
      {"notes and empty lines skipped", "-- a note\n\nalpha\n--beta\n", {"alpha"}},
      {"a dash alone is a word", "-\n", {"-"}},
      {"two words at the ideographic comma", "坏人、骗子\n", {"坏人", "骗子"}},
      {"an ASCII comma is part of a word", "a,b\n", {"a,b"}},
      {"whitespace inside and around goes", " 坏 人 、\t骗子\u3000\r\n", {"坏人", "骗子"}},
      {"empty pieces are no words", "、、alpha、 、\n   \n", {"alpha"}},
      {"letters in one case", "Admin、ＧＭ\n", {"admin", "ｇｍ"}},
      {"a byte-order mark is not a word", "\xEF\xBB\xBF-- note\nalpha", {"alpha"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ForbiddenWords::ParseList(c.text), c.words) << c.name;
}

TEST(ForbiddenWords, ANameIsForbiddenWhenAListedWordIsInItWhateverItsCaseAndSpaces) {
  const Words list = ForbiddenWords::ParseList("坏人、admin\nÉcole\nМОСКВА\n");
  struct Case {
    const char* name;
    bool forbidden;
  };
  // The name is normalized like the list, then searched: "adm in\tistrator" closes up to
  // "administrator", which contains "admin". Full-width letters stay distinct from ASCII ones, so
  // ａｄｍｉｎ passes.
  const std::vector<Case> cases = {
      {"坏人", true},
      {"我是坏人啊", true},
      {"坏 人", true},
      {"坏\u3000人", true},
      {"ADMIN", true},
      {"SuperAdmin01", true},
      {"a d m i n", true},
      {"ａｄｍｉｎ", false},
      {"école", true},
      {"москва", true},
      {"adm in\tistrator", true},
      {"坏", false},
      {"好人", false},
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ForbiddenWords::Contains(list, c.name), c.forbidden) << "'" << c.name << "'";
}

TEST(ForbiddenWords, TheShippedListRefusesNamesAndCheckedNameReplacesThem) {
  // The asset root has to be set before Load, which reads the list from the assets.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  ForbiddenWords::Load();
  EXPECT_FALSE(ForbiddenWords::words().empty());
  EXPECT_TRUE(ForbiddenWords::isForbidden("官方 小助手"));
  EXPECT_TRUE(ForbiddenWords::isForbidden("GameAdmin"));
  EXPECT_FALSE(ForbiddenWords::isForbidden("小美"));
  EXPECT_EQ(ForbiddenWords::CheckedName("超级管理员", "玩家"), "玩家");
  EXPECT_EQ(ForbiddenWords::CheckedName("小美", "玩家"), "小美");
}

}  // namespace
}  // namespace Velmora::Tests
