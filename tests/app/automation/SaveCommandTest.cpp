// `velmora save dump` and `velmora save set` on directories the game wrote,
// and their refusal of a directory that is not a save directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/automation/SaveInspector.h"
#include "game/save/DataSerializer.h"
#include "tests/common/CaseName.h"
#include "tests/common/ChildProcess.h"

namespace Velmora::Tests {
namespace {

// Checks the save commands against directories filled by real runs of the game. PlayAndPause makes
// the game write its store, then `save dump` or `save set` runs as a separate process on the same
// data folder, and the outcome is read from its output, from another game run or directly through
// DataSerializer. The game run has to come first, since the commands refuse a folder without
// serialize_data. Two dump tests build odd stores by hand instead, and the last suite calls the
// text conversion directly, without a child process.
const std::string kFixtures = VELMORA_TEST_FIXTURES "/assets";

// Lets the game store values and save them the way it does when the player leaves it (pause).
ChildResult PlayAndPause(const TempDir& dir, const std::string& steps) {
  // The steps are pasted in front of a comma, so they must hold at least one step and end without
  // a comma of their own, or the script is not valid JSON.
  const std::string script = dir.Write("save.json", "[" + steps + R"(, {"do": "pause"}, {"do": "wait", "frames": 1}])");
  return RunVelmora(
      {"--headless", "--assets", kFixtures, "--scene", "ProbeBoard", "--data-dir", dir / "data", "--script", script});
}

TEST(SaveCommand, DumpPrintsEveryValueTheGameSaved) {
  TempDir dir;
  const ChildResult game = PlayAndPause(dir, R"(
    {"do": "save", "key": "coin", "value": 120},
    {"do": "save", "key": "boy_skin", "value": "boy_03"},
    {"do": "save", "key": "skin_unlock", "value": ["boy_01", "girl_01", "boy_03"]},
    {"do": "save", "key": "gift_gauge", "value": 0.25},
    {"do": "save", "key": "enable_haptic", "value": false},
    {"do": "save", "key": "first_launch", "value": 638000000000000000},
    {"do": "save", "key": "tester_note", "kind": "string", "value": "hi"},
    {"expect": "saved", "key": "coin", "exists": false, "onDisk": true})");
  ASSERT_EQ(game.exitCode, 0) << game.err;

  const ChildResult dump = RunVelmora({"save", "dump", "--data-dir", dir / "data"});
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  // The game writes values of its own too (the level, the seeded relation): the test names only its own.
  std::vector<std::string> lines;
  std::istringstream text(dump.out);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // Counts the entries of the store folder, because the game adds values of its own and a fixed
  // number would break whenever it saves one more.
  const auto files = std::distance(std::filesystem::directory_iterator(dir / "data/serialize_data"),
                                   std::filesystem::directory_iterator());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::to_string(files) + " saved values in " + dir / "data");
  // One heading line, then one line for each file.
  EXPECT_EQ(lines.size(), static_cast<size_t>(files) + 1);
  const std::vector<std::string> mine = {
      "first_launch      long    638000000000000000",
      "enable_haptic     bool    false",
      "coin              int     120",
      "gift_gauge        float   0.25",
      "boy_skin          string  \"boy_03\"",
      "skin_unlock       list    [\"boy_01\",\"girl_01\",\"boy_03\"]",
      DataSerializer::KeyDigest("tester_note") + "  string  \"hi\"  (not a key this game saves)",
  };
  // In the order of the game's save table, the unknown key last.
  auto from = lines.begin();
  for (const auto& line : mine) {
    // The search starts at the previous match and not at the top, so a line that is present but
    // stands too early counts as missing.
    const auto at = std::find(from, lines.end(), line);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << line << "\n" << dump.out;
    // After a miss the start stays where it was, so the remaining lines are still checked and
    // reported.
    if (at != lines.end()) from = at;
  }
  EXPECT_EQ(lines.back(), mine.back());
}

TEST(SaveCommand, SetWritesAValueTheGameThenReads) {
  TempDir dir;
  // This first run creates the store that `save set` needs.
  ASSERT_EQ(PlayAndPause(dir, R"({"do": "save", "key": "coin", "value": 1, "apply": true})").exitCode, 0);
  const ChildResult set = RunVelmora({"save", "set", "coin", "777", "--data-dir", dir / "data"});
  EXPECT_EQ(set.exitCode, 0) << set.err;
  EXPECT_EQ(set.out, "coin = 777 (int)\n");
  // The game sees the tester's value.
  const ChildResult game = PlayAndPause(dir, R"({"expect": "saved", "key": "coin", "equals": 777})");
  EXPECT_EQ(game.exitCode, 0) << game.err;
  // A value it cannot hold it brings back into range, as it would any save's.
  ASSERT_EQ(RunVelmora({"save", "set", "coin", "-5", "--data-dir", dir / "data"}).exitCode, 0);
  // The command accepts -5 with exit code 0, and it is the game that turns it into 0 on loading. A
  // gauge of 1.5, by contrast, is refused by the command itself, as the cases below show.
  const ChildResult healed = PlayAndPause(dir, R"({"expect": "saved", "key": "coin", "equals": 0})");
  EXPECT_EQ(healed.exitCode, 0) << healed.err;
}

TEST(SaveCommand, ASavedValueCheckReportsTheValueItFound) {
  TempDir dir;
  const ChildResult game = PlayAndPause(dir, R"(
    {"do": "save", "key": "relation_gauge", "value": 0.5},
    {"expect": "saved", "key": "relation_gauge", "equals": 0.5},
    {"expect": "saved", "key": "relation_gauge", "equals": 0.75})");
  EXPECT_EQ(game.exitCode, 1);
  // The first expectation passes as step 2, so the failure must name step 3. Both 0.5 and 0.75 are
  // exact as floats, which keeps rounding out of the message.
  EXPECT_NE(game.err.find("script step 3 (expect saved) failed: expected saved 'relation_gauge' = 0.75, found 0.5 "
                          "(float)"),
            std::string::npos)
      << game.err;
}

// One refused command line. An argument that begins with DIR stands for the data folder, which is
// not known until the test has made its TempDir. The message is only a part of the expected error
// text.
struct BadSet {
  std::vector<std::string> args;
  int exitCode;
  const char* message;
};

class SaveCommandRefuses : public testing::TestWithParam<BadSet> {};

TEST_P(SaveCommandRefuses, WithAClearMessage) {
  TempDir dir;
  ASSERT_EQ(PlayAndPause(dir, R"({"do": "save", "key": "coin", "value": 7})").exitCode, 0);
  // A copy, because the parameter is const and the placeholders are replaced in it.
  std::vector<std::string> args = GetParam().args;
  // rfind with position 0 matches only at the start of the argument. "DIR/missing" becomes the
  // data folder followed by "/missing", while "coin" stays as it is.
  for (auto& arg : args)
    if (arg.rfind("DIR", 0) == 0) arg = dir / "data" + arg.substr(3);
  const ChildResult result = RunVelmora(args);
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_TRUE(result.out.empty()) << result.out;
  // Nothing was changed, and no store was made where there was none.
  std::string error;
  // Reads the file directly instead of starting the game, which could correct or rewrite the value
  // and hide a change made by the refused command.
  const auto coin = DataSerializer::ReadFile(
      std::filesystem::path(dir / "data") / "serialize_data" / DataSerializer::KeyDigest("coin"), &error);
  ASSERT_TRUE(coin) << error;
  EXPECT_EQ(std::get<std::int32_t>(*coin), 7);
  // The cases that pass DIR/serialize_data would leave a second store inside the first if the
  // command created folders before checking.
  EXPECT_FALSE(std::filesystem::exists(dir / "data/serialize_data/serialize_data"));
}

// Exit code 1 goes with a folder that is no save directory and with a gauge out of range; 2 goes
// with arguments that do not fit the command, the key or its kind. 3000000000 is a whole number
// but exceeds the largest 32-bit int, 2147483647, so it gets the same message as "many".
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCommandRefuses,
    testing::Values(
        BadSet{{"save", "dump", "--data-dir", "DIR/serialize_data"},
               1,
               "is not a save directory: it has no 'serialize_data' folder (give the folder that holds it)"},
        BadSet{{"save", "set", "coin", "3", "--data-dir", "DIR/serialize_data"}, 1, "is not a save directory"},
        BadSet{{"save", "dump", "--data-dir", "DIR/missing"}, 1, "data/missing' is not a directory"},
        BadSet{{"save", "set", "coin", "many", "--data-dir", "DIR"}, 2, "coin: an int is a whole number"},
        BadSet{{"save", "set", "coin", "3000000000", "--data-dir", "DIR"}, 2, "an int is a whole number"},
        BadSet{{"save", "set", "coin", "3", "string", "--data-dir", "DIR"}, 2, "saves 'coin' as int, not string"},
        BadSet{{"save", "set", "gift_gauge", "1.5", "--data-dir", "DIR"}, 1, "a gauge runs from 0 to 1"},
        BadSet{{"save", "set", "skin_unlock", "boy_01", "--data-dir", "DIR"}, 2, "a list is a JSON array"},
        BadSet{{"save", "set", "whatever", "3", "--data-dir", "DIR"}, 2, "'whatever' is not a key this game saves"},
        BadSet{{"save", "set", "coin", "--data-dir", "DIR"}, 2, "usage: velmora save"},
        BadSet{{"save", "load", "--data-dir", "DIR"}, 2, "usage: velmora save"}),
    [](const auto& info) { return CaseName(info.param.message, info.index); });

TEST(SaveCommand, DumpShowsAFileItCannotReadInsteadOfStopping) {
  TempDir dir;
  // The length is given because the data starts with a zero byte, where a plain C string would end
  // and leave the file empty.
  dir.Write("data/serialize_data/" + DataSerializer::KeyDigest("level"), std::string("\0\x09", 2));
  const ChildResult dump = RunVelmora({"save", "dump", "--data-dir", dir / "data"});
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_NE(dump.out.find("level             -       unreadable: "), std::string::npos) << dump.out;
}

// What a dump says of entries that are not values: a folder in a key's
// place, and a write a killed process never finished.
TEST(SaveCommand, DumpNamesAKeyThatIsNoFileAndAnUnfinishedWrite) {
  struct Case {
    const char* name;
    std::string entry;  // under serialize_data
    bool folder;
    const char* shown;
    const char* count;
  };
  const std::string coin = DataSerializer::KeyDigest("coin");
  // The folder counts as a saved value although it cannot be read, but the .tmp file does not: the
  // headings say 1 and 0.
  const Case cases[] = {
      {"a folder in a key's place", coin, true, "coin              -       unreadable: it is a folder, not a file",
       "1 saved value in"},
      {"a leftover temporary file", coin + ".tmp", false,
       "coin              -       an unfinished write (" /* the file's name follows */, "0 saved values in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.folder)
      std::filesystem::create_directories(std::filesystem::path(dir / "data") / "serialize_data" / c.entry / "inside");
    else
      dir.Write("data/serialize_data/" + c.entry, std::string("\0\x02\x05\0\0\0", 6));
    const ChildResult dump = RunVelmora({"save", "dump", "--data-dir", dir / "data"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find(c.shown), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find(c.count), std::string::npos) << dump.out;
    // The .tmp name must be traced back to its key, not listed as an unknown one.
    EXPECT_EQ(dump.out.find("not a key this game saves"), std::string::npos) << dump.out;
  }
}

// A text as typed on the command line, the kind it is read as, and the value expected from it.
struct TextValue {
  SaveKind kind;
  const char* text;
  SaveValue value;
};

class SaveValueText : public testing::TestWithParam<TextValue> {};

TEST_P(SaveValueText, ReadsEachKindExactly) {
  std::string error;
  const auto value = App::SaveValueFromText(GetParam().kind, GetParam().text, error);
  ASSERT_TRUE(value) << error;
  // Compares the stored type as well as the value, so a number kept under the wrong kind fails.
  EXPECT_EQ(*value, GetParam().value);
}

// The int case is the smallest 32-bit value, written as -2147483647 - 1 because 2147483648 by
// itself does not fit an int. An empty string is a value and not an error, and a list keeps its
// duplicates and their order.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveValueText,
    testing::Values(TextValue{SaveKind::Bool, "true", SaveValue(true)},
                    TextValue{SaveKind::Bool, "0", SaveValue(false)},
                    TextValue{SaveKind::Int, "-2147483648", SaveValue(std::int32_t{-2147483647 - 1})},
                    TextValue{SaveKind::Long, "638000000000000000", SaveValue(std::int64_t{638000000000000000})},
                    TextValue{SaveKind::Float, "0.1", SaveValue(0.1F)},
                    TextValue{SaveKind::String, "", SaveValue(std::string())},
                    TextValue{SaveKind::StringList, "[\"a\", \"a\", \"中\"]", SaveValue(StringList{"a", "a", "中"})}),
    [](const auto& info) { return CaseName(SaveKindName(info.param.kind), info.index); });

}  // namespace
}  // namespace Velmora::Tests
