// A hand-written script that is wrong gives one message naming the step and
// the field, and never crashes; a good one parses to its steps.
#include <gtest/gtest.h>

#include <fstream>

#include "app/automation/ScriptParser.h"
#include "tests/common/CaseName.h"

namespace Velmora::App {
namespace {

// Feeds script texts to ParseScript and looks at the two halves of its result: a script when the
// text is good, an error message when it is not. The good cases check settings, step labels and
// numbers, and the table of bad ones pairs each text with a part of the message it must give. The
// last tests cover extreme nesting, the example in the documentation and a file that cannot be
// read. Nothing is played here, so objects and scenes named in the texts need not exist.
TEST(ScriptParser, ReadsStepsAndSettings) {
  const ParsedScript parsed = ParseScript(R"({
    "screen": [1080, 1920], "seed": 7, "scene": "Room", "clock": "2025-03-01T08:30:00Z", "stepTimeout": 30,
    "steps": [
      {"do": "wait", "frames": 3, "note": "let the scene settle"},
      {"do": "tap", "object": "Canvas/Play", "offset": [4, -2]},
      {"do": "drag", "from": [10, 10], "toObject": "Bin", "seconds": 0.5},
      {"do": "waitUntil", "until": {"expect": "scene", "name": "Room"}, "timeout": 3},
      {"expect": "event", "type": "sdk", "data": {"op": "ShowRewardedAd"}, "sinceStep": 2, "atLeast": 1}
    ]})");
  // An ASSERT, since the lines below dereference the script; on failure the parser's own message
  // is shown.
  ASSERT_TRUE(parsed.script) << parsed.error;
  const Script& script = *parsed.script;
  // Stops the test before steps[4] is read from a shorter list.
  ASSERT_EQ(script.steps.size(), 5U);
  EXPECT_EQ(script.steps[1].label, "tap");
  // An expectation's label carries the word "expect" before its kind, while an action is labelled
  // by its name alone. Error messages put this label in brackets after the step number.
  EXPECT_EQ(script.steps[4].label, "expect event");
  // Numbers start at 1, so the step at index 4 has number 5.
  EXPECT_EQ(script.steps[4].number, 5);
  EXPECT_EQ(script.settings.seed, 7ULL);
  EXPECT_EQ(script.settings.scene, "Room");
  // The UTC text becomes seconds since 1970: midnight of 2025-03-01 is 1740787200, and 8 hours 30
  // minutes add 30600.
  EXPECT_EQ(script.settings.clockUnixSeconds, 1740817800LL);
  ASSERT_TRUE(script.settings.screen);
  EXPECT_EQ(script.settings.screen->x, 1080.0F);
  EXPECT_DOUBLE_EQ(script.settings.stepTimeout, 30.0);
}

TEST(ScriptParser, AcceptsABareArrayOfSteps) {
  const ParsedScript parsed = ParseScript(R"([{"do": "key", "key": "Back"}, {"expect": "scene", "name": "Room"}])");
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_EQ(parsed.script->steps.size(), 2U);
  // A bare array has no place for settings, so the screen stays unset instead of getting a default
  // size here.
  EXPECT_FALSE(parsed.script->settings.screen);
}

// A script text the parser must refuse. The message is matched as a substring, so a case can pin
// down just the wording that matters to it.
struct BadScript {
  const char* text;
  const char* message;  // a part of the error
};

class ScriptParserRejects : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptParserRejects, NamingTheStepAndField) {
  const ParsedScript parsed = ParseScript(GetParam().text);
  // A refused script leaves no partly parsed steps behind: the result is empty and only the error
  // is filled.
  EXPECT_FALSE(parsed.script);
  EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// Some cases sit on a boundary. 1e999 overflows a double, so the JSON library itself refuses it,
// and 18446744073709551615 is the largest unsigned 64-bit number, whole but beyond the allowed
// frames. 2025-02-30 has the right form but is no day. atLeast 3 with atMost 2 leaves no count
// that fits. sinceStep may go no further than the step it stands in, so in step 1 the range is 1
// to 1. Fields inside another object are named by their path, such as until.nme.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParserRejects,
    testing::Values(
        BadScript{R"([{"do": "wait", "frames": 1},)", "script is not valid JSON"},
        BadScript{R"([{"do": "wait", "seconds": 1e999}])",
                  "script is not valid JSON: [json.exception.out_of_range.406]"},
        BadScript{R"("tap")", "must be an array of steps"},
        BadScript{R"({"stepz": []})", "script: field 'stepz' is not a script setting"},
        BadScript{R"({"seed": 1})", "script: field 'steps' is missing"},
        BadScript{R"({"steps": [], "speed": 2})", "script: field 'speed' is not a script setting"},
        BadScript{R"({"steps": [], "clock": "yesterday"})", "script: field 'clock' must be a UTC time"},
        BadScript{R"({"steps": [], "screen": [0, 960]})", "script: field 'screen' must be a size"},
        BadScript{R"([{"do": "wait", "frames": 1}, 5])", "step 2: must be an object"},
        BadScript{R"([{"wait": 3}])", "step 1: needs exactly one of \"do\""},
        BadScript{R"([{"do": "tap", "expect": "scene"}])", "step 1: needs exactly one of"},
        BadScript{R"([{"do": "jump"}])", "step 1: field 'do' names no known action 'jump'"},
        BadScript{R"([{"do": 3}])", "step 1: field 'do' must be a string"},
        BadScript{R"([{"do": "wait"}])", "step 1 (wait): needs exactly one of 'frames' and 'seconds'"},
        BadScript{R"([{"do": "wait", "frames": 2.5}])", "step 1 (wait): field 'frames' must be a whole number"},
        BadScript{R"([{"do": "wait", "frames": -1}])", "field 'frames' must be a whole number from 0 to"},
        BadScript{R"([{"do": "wait", "frames": 18446744073709551615}])", "field 'frames' must be a whole number"},
        BadScript{R"([{"do": "wait", "seconds": "1"}])", "field 'seconds' must be a number"},
        BadScript{R"([{"do": "wait", "frames": 1, "frame": 2}])", "step 1 (wait): field 'frame' is not a field"},
        BadScript{R"([{"do": "tap"}])", "step 1 (tap): needs 'at' (a screen point [x, y]) or 'object'"},
        BadScript{R"([{"do": "tap", "at": [1]}])", "step 1 (tap): field 'at' must be a point [x, y]"},
        BadScript{R"([{"do": "tap", "at": [1, 2], "object": "A"}])", "give either 'at' or 'object', not both"},
        BadScript{R"([{"do": "tap", "at": [1, 2], "offset": [1, 1]}])", "field 'offset' only goes with 'object'"},
        BadScript{R"([{"do": "tap", "object": ""}])", "field 'object' must name an object"},
        BadScript{R"([{"do": "drag", "from": [1, 2]}])", "step 1 (drag): needs 'to'"},
        BadScript{R"([{"do": "hold", "at": [1, 2]}])", "step 1 (hold): needs 'frames' or 'seconds'"},
        BadScript{R"([{"do": "key", "key": "Enter"}])", "step 1 (key): field 'key' names no key 'Enter'"},
        BadScript{R"([{"do": "clock"}])", "step 1 (clock): needs 'set'"},
        BadScript{R"([{"do": "clock", "set": "2025-02-30"}])", "field 'set' must be a UTC time"},
        BadScript{R"([{"do": "dump", "file": ""}])", "field 'file' must be a file name"},
        BadScript{R"([{"do": "waitUntil"}])", "step 1 (waitUntil): field 'until' is missing"},
        BadScript{R"([{"do": "waitUntil", "until": {"expect": "scene"}}])",
                  "step 1 (waitUntil): field 'until.name' is missing"},
        BadScript{R"([{"do": "waitUntil", "until": {"expect": "scene", "name": "A", "nme": 1}}])",
                  "field 'until.nme' is not a field"},
        BadScript{R"([{"do": "waitUntil", "until": "scene"}])", "field 'until' must be an object"},
        BadScript{R"([{"expect": "weather"}])", "step 1 (expect weather): field 'expect' names no known expectation"},
        BadScript{R"([{"expect": "scene", "name": 4}])", "step 1 (expect scene): field 'name' must be a string"},
        BadScript{R"([{"expect": "text", "object": "A"}])", "needs exactly one of 'equals' and 'contains'"},
        BadScript{R"([{"expect": "count", "equals": 1}])", "needs at least one of 'name'"},
        BadScript{R"([{"expect": "count", "name": "A"}])", "needs 'equals', 'atLeast' or 'atMost'"},
        BadScript{R"([{"expect": "count", "name": "A", "atLeast": 3, "atMost": 2}])", "so nothing can hold"},
        BadScript{R"([{"expect": "event", "type": "sdk", "sinceStep": 2}])",
                  "field 'sinceStep' must be a whole number from 1 to 1"},
        BadScript{R"([{"expect": "event", "type": "sdk", "data": [1]}])", "field 'data' must be an object"},
        BadScript{R"([{"expect": "position", "object": "A", "near": [1, 2]}])", "field 'near' must be a position"},
        BadScript{R"([{"expect": "saved", "key": "coin", "equals": "lots"}])",
                  "step 1 (expect saved): field 'equals' does not fit 'coin': an int cannot be \"lots\""},
        BadScript{R"([{"expect": "saved", "key": "coin"}])", "needs exactly one of 'equals' and 'exists'"},
        BadScript{R"([{"do": "save", "key": "gift_gauge", "value": 2}])",
                  "field 'value' is out of range: a gauge runs from 0 to 1"},
        BadScript{R"([{"do": "save", "key": "level", "value": 1.5}])",
                  "field 'value' does not fit 'level': an int cannot be 1.5"},
        BadScript{R"([{"do": "save", "key": "mine", "value": 1}])",
                  "'mine' is not a key this game saves: give its 'kind'"},
        BadScript{R"([{"do": "screenshot"}])", "step 1 (screenshot): field 'file' is missing"},
        BadScript{R"({"sdk": "real", "steps": []})", "script: field 'sdk' must be \"desktop\" or \"scripted\""},
        BadScript{R"([{"do": "sdk"}])", "step 1 (sdk): needs 'set' or 'outcome'"},
        BadScript{R"([{"do": "sdk", "outcome": "maybe"}])", "field 'outcome' must be \"success\", \"failure\""},
        BadScript{R"([{"do": "sdk", "outcome": "notReady", "playAgain": true}])",
                  "field 'playAgain' goes with a success"},
        BadScript{R"([{"do": "sdk", "outcome": "success", "once": true}])", "field 'once' needs a 'position'"},
        BadScript{R"([{"do": "sdk", "set": {"ISOPPO": true}, "position": "skin"}])", "go with 'outcome'"},
        BadScript{R"([{"do": "sdk", "set": {"positions": {"skin": 1}}}])", "field 'set.positions' must be a text"},
        BadScript{R"([{"do": "sdk", "set": []}])", "field 'set' must be an object of settings"},
        BadScript{R"([{"do": "sdk", "set": 3}])", "field 'set' must be an object of settings"},
        BadScript{R"([{"do": "sdk", "set": "ISOPPO"}])", "field 'set' must hold KEY=VALUE texts"},
        BadScript{R"([{"do": "sdk", "set": ["vlogo=1", false]}])", "field 'set' must hold KEY=VALUE texts"}),
    [](const auto& info) { return Tests::CaseName(info.param.message, info.index); });

TEST(ScriptParser, RefusesAScriptNestedTooDeepInsteadOfExhaustingTheStack) {
  // 200000 brackets are balanced, so the text is well-formed JSON and only its depth is wrong.
  // Code that calls itself once per level could run out of stack on it.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The nesting is tried both as the whole script and inside a field of an ordinary step, so the
  // limit has to hold wherever the depth occurs.
  for (const std::string& text : {deep, R"([{"do": "wait", "frames": )" + deep + "}]"}) {
    const ParsedScript parsed = ParseScript(text);
    EXPECT_FALSE(parsed.script);
    // The whole message is compared: unlike other errors it names no step, even when the nesting
    // lies inside one.
    EXPECT_EQ(parsed.error, "script nests deeper than 64 levels");
  }
}

TEST(ScriptParser, TheDocumentedExampleScriptParses) {
  // A file that cannot be opened reads as an empty text, which the assertion on start then
  // reports.
  std::ifstream file(VELMORA_TEST_FIXTURES "/../../docs/automation.md");
  const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Takes the first json block after the introducing sentence. If the sentence is gone, the inner
  // find gives npos, the outer search from there finds nothing, and the assertion fails.
  const auto start = readme.find("```json\n", readme.find("A script is JSON"));
  ASSERT_NE(start, std::string::npos);
  // The opening fence with its line break is 8 characters long. Searching from start + 8 skips it;
  // from start, the search would find the opening fence again and the block would be empty.
  const auto end = readme.find("```", start + 8);
  const ParsedScript parsed = ParseScript(readme.substr(start + 8, end - start - 8));
  ASSERT_TRUE(parsed.script) << parsed.error;
  // Adding or removing a step in the documented example means changing this number too.
  EXPECT_EQ(parsed.script->steps.size(), 13U);
}

// An unreadable file comes back as an ordinary parse error that quotes the path, so callers handle
// it the same way as a bad script.
TEST(ScriptParser, ReportsAMissingFile) {
  const ParsedScript parsed = LoadScriptFile("/nonexistent/velmora-script.json");
  EXPECT_FALSE(parsed.script);
  EXPECT_NE(parsed.error.find("cannot read the script '/nonexistent/velmora-script.json'"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::App
