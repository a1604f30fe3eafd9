// The asset database's JSON files: how deep a file may nest, what a string's
// brackets count for, and that a file is parsed once until the cache is cleared.
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/TempDir.h"

namespace Velmora::Engine {
namespace {

// A data file whose lists and objects are `depth` deep at their deepest, with `text` as a string inside.
std::string NestedFile(int depth, const std::string& text = "") {
  const auto lists = static_cast<size_t>(depth - 1);
  return R"({ "note": ")" + text + R"(", "rows": )" + std::string(lists, '[') + std::string(lists, ']') + "}";
}

struct NestingCase {
  const char* name;
  int depth;
  std::string note;     // as written in the file
  std::string decoded;  // as read
  bool loads;
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class NestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(NestingTest, FilesLoadUpToTheNestingLimit) {
  const auto& param = GetParam();
  Tests::TempDir root("velmora-nesting");
  root.Write("data/Nested.json", NestedFile(param.depth, param.note));
  AssetDatabase::Initialize({root.Path()});
  LoadReport report;
  const auto json = AssetDatabase::LoadJson(AssetKind::Data, "Nested", report);
  EXPECT_EQ(json != nullptr, param.loads) << report.ToString();
  EXPECT_EQ(report.ToString().find("nests deeper than 256 levels") != std::string::npos, !param.loads)
      << report.ToString();
  if (json) {
    EXPECT_EQ((*json)["note"], param.decoded);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestingTest,
    ::testing::Values(NestingCase{"Shallow", 3, "", "", true}, NestingCase{"AtTheLimit", 256, "", "", true},
                      NestingCase{"OneLevelPastTheLimit", 257, "", "", false},
                      NestingCase{"FarPastTheLimit", 2000, "", "", false},
                      // Brackets inside a string are text, not nesting.
                      NestingCase{"BracketsInAString", 2, std::string(300, '['), std::string(300, '['), true},
                      NestingCase{"EscapedQuoteThenBrackets", 2, "\\\"" + std::string(300, '{'),
                                  "\"" + std::string(300, '{'), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetDatabaseJson, AFileIsParsedOnceUntilTheCacheIsCleared) {
  Tests::TempDir root("velmora-json-cache");
  root.Write("data/Once.json", R"({ "value": 1 })");
  AssetDatabase::Initialize({root.Path()});
  LoadReport report;
  const auto first = AssetDatabase::LoadJson(AssetKind::Data, "Once", report);
  ASSERT_TRUE(first) << report.ToString();
  EXPECT_EQ(AssetDatabase::LoadJson(AssetKind::Data, "Once", report), first);
  ASSERT_EQ(AssetDatabase::JsonFilesRead().size(), 1U);

  // A changed file is read again once the cache is cleared.
  root.Write("data/Once.json", R"({ "value": 2 })");
  AssetDatabase::ClearCache();
  const auto second = AssetDatabase::LoadJson(AssetKind::Data, "Once", report);
  ASSERT_TRUE(second) << report.ToString();
  EXPECT_EQ((*second)["value"], 2);
  EXPECT_EQ(AssetDatabase::JsonFilesRead().size(), 1U);
  EXPECT_TRUE(report.Ok()) << report.ToString();
}

}  // namespace
}  // namespace Velmora::Engine
