// --lang: the texts' language for one run, over the saved choice and without
// changing it; a run without it goes back to the saved choice.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Runner.h"
#include "game/save/DataSerializer.h"
#include "game/save/SaveData.h"
#include "game/text/LocalizeTextMaster.h"
#include "game/text/TextLanguage.h"
#include "tests/common/TempDir.h"

namespace Velmora::App {
namespace {

// Runs the game inside the test process for three frames and reads the title while the runner
// still exists. The title's language shows which choice won, and callers pass the same folder
// again so that one run finds what an earlier one saved.
std::string TitleAfterARun(const Tests::TempDir& scratch, std::vector<std::string> args) {
  args.insert(args.end(), {"--headless", "--scene", "Room", "--frames", "3", "--data-dir", scratch.Path().string()});
  ParseResult parsed = ParseOptions(args);
  EXPECT_EQ(parsed.error, "");
  Runner runner(parsed.options);
  EXPECT_TRUE(runner.Start());
  runner.Loop();
  return LocalizeTextMaster::Instance()->Get("SETTING_TITLE");
}

TEST(LangOption, TheRunsLanguageGoesOverTheSavedChoiceWithoutChangingIt) {
  Tests::TempDir scratch;
  EXPECT_EQ(TitleAfterARun(scratch, {}), "设置");
  EXPECT_EQ(TitleAfterARun(scratch, {"--lang", "en"}), "Settings");
  // Opens the same folder directly to look at the saved choice itself, which must still be empty
  // after the English run.
  DataSerializer::Open(scratch.Path());
  EXPECT_EQ(SaveData::TextLanguage(), "") << "--lang is not saved";
  SaveData::SetTextLanguage("en");
  SaveData::Apply();
  EXPECT_EQ(TitleAfterARun(scratch, {}), "Settings") << "the saved choice";
  EXPECT_EQ(TitleAfterARun(scratch, {"--lang", "zh"}), "设置");
  EXPECT_EQ(TitleAfterARun(scratch, {}), "Settings");
  // The language for a run is state of the whole process, so it is cleared here and does not reach
  // tests that run later.
  TextLanguage::SetForThisRun(std::nullopt);
  EXPECT_EQ(ParseOptions({"--lang", "fr"}).error, "--lang takes zh or en, not 'fr'");
}

}  // namespace
}  // namespace Velmora::App
