// The texts' language: Simplified Chinese until the player chooses, the saved
// choice in a new launch, a run's own language (--lang) over it without
// changing what is saved, and one change notice per change.
#include "game/text/TextLanguage.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"
#include "tests/common/SaveSandbox.h"

namespace Velmora::Tests {
namespace {

using Engine::SystemLanguage;

TEST(TextLanguage, ChineseUntilChosenTheChoiceIsSavedAndARunsOwnLanguageGoesOverIt) {
  Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
  SaveSandbox sandbox;
  // Drops a run language that an earlier test may have left. It comes before the subscription, so
  // a notice it causes is not counted in heard.
  TextLanguage::SetForThisRun(std::nullopt);
  std::vector<SystemLanguage> heard;
  auto subscription = TextLanguage::ChangedAsObservable().Subscribe([&](SystemLanguage l) { heard.push_back(l); });

  EXPECT_EQ(TextLanguage::Current(), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(LocalizeTextMaster::Instance()->Get("SETTING_TITLE"), "设置");
  EXPECT_EQ(SaveData::TextLanguage(), "") << "nothing is stored for a player who never chose";

  TextLanguage::Choose(SystemLanguage::English);
  EXPECT_EQ(LocalizeTextMaster::Instance()->Get("SETTING_TITLE"), "Settings");
  // Reopening the save stands for a new launch, so the language must come from what was stored and
  // not from memory.
  sandbox.Reopen();
  EXPECT_EQ(TextLanguage::Current(), SystemLanguage::English) << "a new launch reads the saved choice";

  TextLanguage::SetForThisRun(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(LocalizeTextMaster::Instance()->Get("SETTING_TITLE"), "设置");
  TextLanguage::SetForThisRun(SystemLanguage::ChineseSimplified);  // no change, no notice
  sandbox.Reopen();
  EXPECT_EQ(SaveData::TextLanguage(), "en") << "a run's own language is not saved";
  // Without a run language the saved choice is in force again. That changes the current language
  // from Chinese to English, so it sends a notice.
  TextLanguage::SetForThisRun(std::nullopt);
  EXPECT_EQ(TextLanguage::Current(), SystemLanguage::English);

  // Three notices for three real changes: the choice of English, the run's Chinese, and the return
  // to English. The repeated call and the two reopenings add none.
  EXPECT_EQ(heard, (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                                SystemLanguage::English}));
  subscription.Dispose();
  // The language in force outlives this test, and other tests expect Chinese, so it is set back
  // here. The subscription is disposed first.
  TextLanguage::Choose(SystemLanguage::ChineseSimplified);
}

TEST(TextLanguage, OnlyZhAndEnAreCodes) {
  // Codes are matched exactly, in lower case. Japanese is refused although the text table has a
  // column for it, and the empty code means that nothing was chosen.
  const struct {
    const char* code;
    std::optional<SystemLanguage> language;
  } cases[] = {{"zh", SystemLanguage::ChineseSimplified},
               {"en", SystemLanguage::English},
               {"", std::nullopt},
               {"EN", std::nullopt},
               {"ja", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextLanguage::FromCode(c.code), c.language) << c.code;
    if (c.language) {
      EXPECT_EQ(TextLanguage::CodeOf(*c.language), c.code);
    }
  }
  // A language without a code gives the empty string, which FromCode reads as no language.
  EXPECT_EQ(TextLanguage::CodeOf(SystemLanguage::Japanese), "");
}

}  // namespace
}  // namespace Velmora::Tests
