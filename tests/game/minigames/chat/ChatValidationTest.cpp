// `velmora validate` on the conversation games' stage tables: a way through a
// script that runs off its end, an empty turn of hers, a choice wider than the
// scene's buttons, a key missing from the text table and a talk stage without
// a set are reported at their stage; the shipped tables are sound.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Validation.h"
#include "tests/common/TempAssets.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using nlohmann::json;

// The `player` flag tells whose turn it is: for him the messages are the options of a choice, for
// her the replies matched to his last pick.
json Her(const std::vector<std::string>& m) { return {{"player", false}, {"messages", m}}; }
json Him(const std::vector<std::string>& m) { return {{"player", true}, {"messages", m}}; }

// An empty table name writes nothing, so the check runs on the shipped tables alone. Otherwise the
// content is written as the table of that name before the assets are put to use. The result is the
// whole report as text, in which the tests look for phrases.
std::string Validate(const std::string& table, const json& content) {
  TempAssets assets;
  if (!table.empty()) assets.Write("tables/" + table + ".json", content);
  assets.Use();
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  return report.ToString();
}

TEST(ConversationValidationTest, TheShippedStagesAreSound) {
  const std::string text = Validate("", {});
  // The report need not be empty; only a mention of a stage table fails the test.
  EXPECT_EQ(text.find("StageMaster"), std::string::npos) << text;
}

TEST(ConversationValidationTest, ABrokenScriptIsReportedAtItsStage) {
  struct Case {
    const char* name;
    const char* table;
    json stage;
    std::vector<std::string> mentions;
  };
  // The smallest sound script: a line, a choice and an ending. It also serves as the sound stage
  // of the talk table.
  const json good = json::array({Her({"CHAT_01_01_1"}), Him({"CHAT_01_02_1"}), Her({"CLEAR"})});
  // In the first case pick 0 meets CLEAR at item 1, but pick 1 gets an ordinary line there and
  // goes on to item 2, which does not exist. Each of the other cases has a single fault of its
  // own.
  const std::vector<Case> cases = {
      {"a way off the end",
       "ChatStageMaster",
       {{"title", "CHAT_01_TITLE"},
        {"messages", json::array({Him({"CHAT_01_02_1", "CHAT_01_02_2"}), Her({"CLEAR", "CHAT_01_01_1"})})}},
       {"stages[1]", "item 2 (pick 1): the way runs past the end"}},
      {"an empty turn of hers",
       "ChatStageMaster",
       {{"title", "CHAT_01_TITLE"}, {"messages", json::array({Him({"CHAT_01_02_1"}), Her({})})}},
       {"stages[1]", "a girl turn with no lines"}},
      {"five options on four buttons",
       "TalkStageMaster",
       {{"background", "TalkSet01"},
        {"messages", json::array({Him({"TALK_01_02_1", "TALK_01_02_1", "TALK_01_02_1", "TALK_01_02_1", "TALK_01_02_1"}),
                                  Her({"CLEAR"})})}},
       {"stages[1]", "a choice of 5 options on 4 buttons"}},
      {"an unknown title",
       "ChatStageMaster",
       {{"title", "NO_SUCH_TITLE"}, {"messages", good}},
       {"stages[1]", "title", "'NO_SUCH_TITLE' is not in the text table"}},
      {"an unknown line",
       "TalkStageMaster",
       {{"background", "TalkSet01"},
        {"messages", json::array({Her({"NO_SUCH_LINE"}), Him({"TALK_01_02_1"}), Her({"CLEAR"})})}},
       {"stages[1]", "'NO_SUCH_LINE' is not in the text table"}},
      {"a talk without a set",
       "TalkStageMaster",
       {{"messages", json::array({Him({"TALK_01_02_1"}), Her({"CLEAR"})})}},
       {"stages[1]", "background", "its own set"}},
  };
  for (const Case& c : cases) {
    // The two tables differ in type and in one field: a chat stage has a title, a talk stage a
    // background.
    const bool chat = std::string(c.table) == "ChatStageMaster";
    const json first = chat ? json{{"title", "CHAT_01_TITLE"}, {"messages", good}}
                            : json{{"background", "TalkSet01"}, {"messages", good}};
    const std::string type = chat ? "Velmora.Game.Chat.StageMaster" : "Velmora.Game.Talk.StageMaster";
    // The sound stage goes first, so the broken one must be reported as stages[1]. This shows that
    // the index in the report is the faulty stage's own.
    const std::string text = Validate(c.table, {{"type", type}, {"stages", json::array({first, c.stage})}});
    // Each phrase is looked for separately, so the wording between them may change.
    for (const auto& mention : c.mentions) EXPECT_NE(text.find(mention), std::string::npos) << c.name << "\n" << text;
    EXPECT_EQ(text.find("stages[0]"), std::string::npos) << c.name << ": the sound stage is not reported\n" << text;
  }
}

}  // namespace
}  // namespace Velmora::Tests
