// Localized text: lookup by key and language with its fallbacks, safe
// formatting of placeholders, and the content checks of the text table.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/LocalizeUIText.h"
#include "tests/common/LogCapture.h"
#include "tests/common/ValidationProblems.h"

namespace Velmora::Tests {
namespace {

using Engine::SystemLanguage;

// The columns are English, Japanese, Simplified Chinese, Traditional Chinese, German, French,
// Korean and Russian, in that order. A row may stop early, which leaves its later languages
// without a text, and "SAME" stands twice to show which row wins.
LocalizeTextMaster Table() {
  LocalizeTextMaster table;
  table.data = {
      {"FULL", {"en", "ja", "zh", "zh-tw", "de", "fr", "ko", "ru"}},
      {"NO_CHINESE", {"en only", "ja", ""}},
      {"SHORT", {"short en"}},
      {"EMPTY", {}},
      {"SAME", {"first"}},
      {"SAME", {"second"}},
  };
  return table;
}

TEST(LocalizeTextTest, LookupFallsBackToEnglishThenToNothing) {
  const LocalizeTextMaster table = Table();
  struct Case {
    const char* key;
    SystemLanguage language;
    const char* text;
  };
  // Spanish and Unknown have no column, so they read English. "NO_CHINESE" has its Chinese column
  // but it is empty, and that counts as missing. "SHORT" ends after the first column, so the
  // Russian one lies past its end. "EMPTY" lacks even English and gives an empty string, as does a
  // key without a row. Keys are compared with their case.
  const std::vector<Case> cases = {
      {"FULL", SystemLanguage::ChineseSimplified, "zh"},
      {"FULL", SystemLanguage::Korean, "ko"},
      {"FULL", SystemLanguage::Russian, "ru"},
      {"FULL", SystemLanguage::Spanish, "en"},
      {"FULL", SystemLanguage::Unknown, "en"},
      {"NO_CHINESE", SystemLanguage::ChineseSimplified, "en only"},
      {"NO_CHINESE", SystemLanguage::Japanese, "ja"},
      {"SHORT", SystemLanguage::Russian, "short en"},
      {"EMPTY", SystemLanguage::English, ""},
      {"SAME", SystemLanguage::English, "first"},
      {"MISSING", SystemLanguage::English, ""},
      {"full", SystemLanguage::English, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Get(c.key, c.language), c.text) << c.key;
}

TEST(LocalizeTextTest, TheGameAlwaysReadsSimplifiedChinese) {
  const LocalizeTextMaster table = Table();
  // Get with a key alone takes the language in force from TextLanguage, not from this field, and
  // writes it back here. The field can therefore change even on a const table. The Korean set here
  // must be gone after the first lookup.
  table.language = SystemLanguage::Korean;
  EXPECT_EQ(table.Get("FULL"), "zh");
  EXPECT_EQ(table.language, SystemLanguage::ChineseSimplified);
  // The fallback to English applies to this lookup too, since the row has no Chinese column.
  EXPECT_EQ(table.Get("SHORT"), "short en");
}

TEST(LocalizeTextTest, FormattingNeverThrowsAndReportsABadTextOnce) {
  EXPECT_EQ(LocalizeTextMaster::Format("关卡 {0}", 12), "关卡 12");
  // Arguments are picked by their number, not by the order in which the text names them. Arguments
  // that the text does not use are ignored, as the next line shows.
  EXPECT_EQ(LocalizeTextMaster::Format("{1} / {0}", 1, std::string("二")), "二 / 1");
  EXPECT_EQ(LocalizeTextMaster::Format("no placeholder", 5), "no placeholder");
  LogCapture log;
  // With a single argument {1} is out of range, and the other two texts have unbalanced braces.
  // Each comes back unchanged. A label that formats its text every frame would repeat the report,
  // so three calls with the same text may log it just once.
  for (const char* bad : {"领取 {1}", "broken {0", "}{"}) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(LocalizeTextMaster::Format(bad, 300), bad);
    EXPECT_EQ(log.Count(std::string("text \"") + bad + "\""), 1) << bad;
  }
}

TEST(LocalizeTextTest, TheTextTableIsChecked) {
  namespace fs = std::filesystem;
  Engine::AssetDatabase::Initialize(
      {Engine::AssetDatabase::DefaultRoot(), fs::path(VELMORA_TEST_FIXTURES) / "broken_text"});
  // The key has no row in the table, so only this registration makes the check look for it. It
  // must stand before the run, and it is removed afterwards so that other validation runs do not
  // report it.
  UsedTextKeys::Add("KEY_ONLY_CODE_KNOWS");
  Engine::LoadReport report;
  Engine::Validation::Run(report, {StageSolutionsCheck});
  UsedTextKeys::Remove("KEY_ONLY_CODE_KNOWS");
  // In texts[n], 0 is the English column and 2 the Simplified Chinese one. An empty field belongs
  // to a key used by code, which has no field to point at.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"data[1].key", "a second row for key 'GOOD'"},
      {"data[2].key", "a text row needs a key"},
      {"data[3].texts[2]", "the Simplified Chinese text is empty"},
      {"data[4].texts[0]", "the English text is empty"},
      {"data[5].texts[2]", "its placeholders differ from the English text's"},
      {"data[6].texts[0]", "placeholder {99} without {0}: placeholders count from {0}"},
      {"data[6].texts[2]", "placeholder {99} without {0}: placeholders count from {0}"},
      {"data[7].texts[0]", "an unclosed '{' (write {{ for the brace itself)"},
      {"data[8].texts[2]", "a lone '}' (write }} for the brace itself)"},
      {"data[9].texts[0]", "'{coins}' is not a numbered placeholder such as {0}"},
      {"data[11].texts", "more columns than languages"},
      {"", "no text row for key 'KEY_ONLY_CODE_KNOWS' (looked up by the game's code)"},
      {"masters[0].data[0].localizeKey", "no text row for key 'FAKE_REWARD_RING'"},
      {"relations", "no text row for key 'RELATION_0' (the name of relation level 0)"},
      {"key", "no text row for key 'NO_SUCH_KEY'"},
  };
  // Other objects may have a field called "key" as well, so that problem counts only when it is
  // reported on Root/Label.
  for (const auto& [field, message] : expected) {
    bool found = false;
    for (const auto& e : report.Errors())
      found = found || (e.field == field && e.message == message && (field != "key" || e.objectPath == "Root/Label"));
    EXPECT_TRUE(found) << field << ": " << message << "\n" << report.ToString();
  }
  // Doubled braces are the braces themselves, and the English column's own fault is not blamed on the others.
  for (const auto& e : report.Errors()) {
    // rfind with position 0 tests for a prefix, so a problem in any field of row 10 fails here.
    EXPECT_NE(e.field.rfind("data[10]", 0), 0U) << e.field << ": " << e.message;
    EXPECT_FALSE(e.field == "data[7].texts[2]") << e.message;
  }
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

TEST(LocalizeLabelTest, LabelsAreFilledWhenTheyWake) {
  Engine::AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  Engine::World world;
  // Capturing starts before the prefab is instantiated, because the filler without a label logs
  // its message while it wakes.
  LogCapture log;
  Engine::GameObject* labels = Engine::Instantiate(*Engine::Prefab::Load("TestLocalizedLabels"));
  ASSERT_NE(labels, nullptr);
  // No frame has run since Instantiate, so the text must already have been set during waking.
  EXPECT_EQ(labels->GetTransform().Find("Title")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "一");
  // The filler may come before its label on the object.
  EXPECT_EQ(labels->GetTransform().Find("Bubble")->GetGameObject().GetComponent<Engine::TextMesh>()->GetText(), "二");
  EXPECT_TRUE(log.Contains("LocalizeUIText on 'Labels/NoLabel' has no Text to fill"));

  // A key without a row empties the label rather than showing the key.
  Engine::GameObject* unknown = world.CreateGameObject("Unknown");
  // The label starts with a text so that an empty one at the end proves that the filler wrote to
  // it.
  unknown->AddComponent<Engine::Text>()->SetText("placeholder");
  // The filler is built apart from the object so that its key can be set before AttachComponent.
  // Attaching wakes it, and the key is read at that moment.
  auto filler = std::make_shared<LocalizeUIText>();
  filler->key = "NO_SUCH_KEY";
  unknown->AttachComponent(filler);
  EXPECT_EQ(unknown->GetComponent<Engine::Text>()->GetText(), "");
}

}  // namespace
}  // namespace Velmora::Tests
