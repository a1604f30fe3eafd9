// The script rules both conversation games read by: her entry for the last
// pick (with the first-entry fallback), how an item reads, the judgement of
// a pick by the line the play will reach, and the walk that validation runs
// over every way through a script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "game/flow/MessageScript.h"

namespace Velmora::Tests {
namespace {

using Step = MessageScript::Step;

// The leading flag of MessageData tells whose turn an item is: false makes it hers, with lines she
// may say, and true makes it his, with the options he may pick from. The same flag separates a
// line from a choice in Read, so these two helpers keep the scripts below from swapping the turns.
MessageData Her(std::vector<std::string> entries) { return {false, std::move(entries)}; }
MessageData Him(std::vector<std::string> options) { return {true, std::move(options)}; }

TEST(MessageScriptTest, HerEntryIsTheOneAtThePickOrElseHerFirst) {
  struct Case {
    std::vector<std::string> entries;
    int pick;
    std::optional<std::string> entry;
  };
  // A pick past her list falls back to the first entry and is not clamped to the last: pick 3 on
  // a, b, c gives "a", not "c". An empty list has no first entry to fall back to, so it gives
  // nullopt.
  const std::vector<Case> cases = {
      {{"a"}, 0, "a"},           {{"a"}, 1, "a"},           {{"a"}, 2, "a"},           {{"a", "b", "c"}, 0, "a"},
      {{"a", "b", "c"}, 1, "b"}, {{"a", "b", "c"}, 2, "c"}, {{"a", "b", "c"}, 3, "a"}, {{}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::vector<MessageData> script = {Her(c.entries)};
    EXPECT_EQ(MessageScript::GetSelectMessage(script, 0, c.pick), c.entry)
        << c.entries.size() << " entries, pick " << c.pick;
  }
  const std::vector<MessageData> script = {Her({"a"})};
  // With one item in the script, 0 is its sole valid index. One past the end and -1 must both give
  // nullopt, a different case from the pick fallback above.
  EXPECT_EQ(MessageScript::GetSelectMessage(script, 1, 0), std::nullopt) << "past the end";
  EXPECT_EQ(MessageScript::GetSelectMessage(script, -1, 0), std::nullopt);
}

TEST(MessageScriptTest, AnItemReadsAsALineAChoiceAMarkerOrBroken) {
  // Item 2 holds both markers, so what it reads as depends on the pick: 0 gives Clear, 1 gives
  // Miss, and 5 falls back to entry 0 and gives Clear again.
  const std::vector<MessageData> script = {Her({"hi"}), Him({"a", "b"}), Her({"CLEAR", "MISS"}), Her({})};
  EXPECT_EQ(MessageScript::Read(script, 0, 0), Step::Line);
  EXPECT_EQ(MessageScript::Read(script, 1, 0), Step::Choice);
  EXPECT_EQ(MessageScript::Read(script, 2, 0), Step::Clear);
  EXPECT_EQ(MessageScript::Read(script, 2, 1), Step::Miss);
  EXPECT_EQ(MessageScript::Read(script, 2, 5), Step::Clear) << "the first entry for a pick past the list";
  EXPECT_EQ(MessageScript::Read(script, 3, 0), Step::Broken) << "a turn of hers with no entries";
  EXPECT_EQ(MessageScript::Read(script, 4, 0), Step::Broken) << "past the end";
}

TEST(MessageScriptTest, APickIsJudgedByTheLineThePlayWillReach) {
  struct Case {
    const char* name;
    std::vector<MessageData> script;  // the choice is item 0
    int pick;
    bool good;
  };
  // The pick made at item 0 goes on choosing the entry in each of her turns until a marker or his
  // next choice. Take pick 2 on {"x"} and then {"ok", "ok", "MISS"}: the first turn falls back to
  // "x", the second reads entry 2, which is MISS, so the pick is bad. Another choice ends the
  // look-ahead with a good verdict, while running out of script or meeting an empty turn gives a
  // bad one.
  const std::vector<Case> cases = {
      {"MISS in her next line", {Him({"a", "b"}), Her({"ok", "MISS"})}, 1, false},
      {"the other pick of the same line", {Him({"a", "b"}), Her({"ok", "MISS"}), Her({"CLEAR"})}, 0, true},
      {"MISS two lines on", {Him({"a", "b"}), Her({"x", "y"}), Her({"ok", "MISS"})}, 1, false},
      {"MISS after the next choice is not seen",
       {Him({"a", "b"}), Her({"x"}), Him({"c"}), Her({"ok", "MISS"})},
       1,
       true},
      {"MISS as a short list's first entry", {Him({"a", "b", "c"}), Her({"MISS"})}, 2, false},
      {"a short list's first line, then MISS", {Him({"a", "b", "c"}), Her({"x"}), Her({"ok", "ok", "MISS"})}, 2, false},
      {"the first marker wins", {Him({"a", "b"}), Her({"CLEAR", "x"}), Her({"MISS", "MISS"})}, 0, true},
      {"CLEAR before a MISS further on", {Him({"a"}), Her({"CLEAR"}), Her({"MISS"})}, 0, true},
      {"a script that runs out", {Him({"a", "b"}), Her({"x", "y"})}, 0, false},
      {"an empty turn of hers", {Him({"a"}), Her({})}, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageScript::CheckSelectResult(c.script, 0, c.pick), c.good) << c.name;
}

TEST(MessageScriptTest, TheWalkTellsEveryWayThatDoesNotEndAtAMarker) {
  struct Case {
    const char* name;
    std::vector<MessageData> script;
    int buttons;
    std::vector<std::string> problems;
  };
  // In the first case pick 0 ends at CLEAR, pick 1 reads "x" and then falls back to the next
  // turn's lone CLEAR, and pick 2 ends at MISS, so nothing is told. The empty script shows where a
  // walk starts: item 0 with pick 0.
  const std::vector<Case> cases = {
      {"every way ends", {Her({"hi"}), Him({"a", "b", "c"}), Her({"CLEAR", "x", "MISS"}), Her({"CLEAR"})}, 4, {}},
      {"an unreachable turn may be anything", {Him({"a"}), Her({"CLEAR", "y"}), Her({})}, 4, {}},
      {"one pick runs past the end",
       {Him({"a", "b"}), Her({"CLEAR", "x"})},
       4,
       {"item 2 (pick 1): the way runs past the end of the script without CLEAR or MISS"}},
      {"a turn of hers with no lines", {Him({"a"}), Her({})}, 4, {"item 1 (pick 0): a girl turn with no lines"}},
      {"more options than buttons",
       {Him({"a", "b", "c"}), Her({"CLEAR"})},
       2,
       {"item 0: a choice of 3 options on 2 buttons"}},
      {"a choice with no options", {Her({"hi"}), Him({}), Her({"CLEAR"})}, 4, {"item 1: a choice with no options"}},
      {"a marker offered as an answer",
       {Him({"CLEAR"}), Her({"CLEAR"})},
       4,
       {"item 0: the marker 'CLEAR' offered as an answer"}},
      {"an empty script", {}, 4, {"item 0 (pick 0): the way runs past the end of the script without CLEAR or MISS"}},
  };
  // The last argument leaves the text table out of the walk, so made-up lines such as "hi" are not
  // told as missing keys. The order in which problems come is not part of the rule.
  for (const Case& c : cases)
    EXPECT_THAT(MessageScript::Walk(c.script, c.buttons, false), ::testing::UnorderedElementsAreArray(c.problems))
        << c.name;
}

TEST(MessageScriptTest, TheWalkTellsKeysMissingFromTheTextTable) {
  // The table check needs the asset database, so it is set up before the walk.
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  const std::vector<MessageData> script = {Her({"CHAT_01_01_1"}), Him({"CHAT_01_02_1", "NO_SUCH_KEY"}),
                                           Her({"CLEAR", "MISS"})};
  // Exactly one problem is expected, which also shows that the CLEAR and MISS markers are not
  // looked up as text keys.
  EXPECT_THAT(MessageScript::Walk(script, 4, true),
              ::testing::ElementsAre("item 1: the key 'NO_SUCH_KEY' is not in the text table"));
}

}  // namespace
}  // namespace Velmora::Tests
