/*
 * Runs fixed texts through CaseName and compares whole names, so capitals, dropped characters,
 * word limit and index are checked together.
 */
#include "tests/common/CaseName.h"

#include <gtest/gtest.h>

namespace Velmora::Tests {
namespace {

TEST(CaseNameTest, WordsBecomeCamelCaseLettersAndDigitsFollowedByTheIndex) {
  struct Case {
    const char* text;
    size_t index;
    const char* name;
  };
  // Ten words meet the default limit of eight, so "nine ten" is dropped; an empty text leaves just
  // the index.
  const Case cases[] = {
      {"script is not valid JSON", 0, "ScriptIsNotValidJSON_0"},
      {R"({"expect": "scene", "name": "Room"})", 3, "ExpectSceneNameRoom_3"},
      {"step 2: needs exactly one of \"do\"", 1, "Step2NeedsExactlyOneOfDo_1"},
      {"one two three four five six seven eight nine ten", 2, "OneTwoThreeFourFiveSixSevenEight_2"},
      {"中文 only", 4, "Only_4"},  // bytes of other scripts are not letters of a name
      {"", 5, "_5"},
  };
  for (const auto& c : cases) EXPECT_EQ(CaseName(c.text, c.index), c.name) << c.text;
}

}  // namespace
}  // namespace Velmora::Tests
