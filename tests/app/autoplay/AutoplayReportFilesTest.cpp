// The designer's report: a CSV row a level with its fields quoted where
// they must be, and a chart with a bar a level in its mini-game's colour,
// a legend and the gifts marked; both written into the folder asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/autoplay/AutoplayReportFiles.h"
#include "app/autoplay/LadderChart.h"
#include "tests/common/TempDir.h"

namespace Velmora::App {
namespace {

// The braces fill level, scene, stage and cleared in that order, and fields not set keep their
// defaults, which the CSV rows below rely on. The tests here also count on exactly one level with
// a gift and on one that did not clear.
AutoplayOutcome ThreeLevels() {
  AutoplayOutcome outcome;
  LevelRecord pin{1, "Pin", 1, true};
  pin.secondsToClear = 4.5F;
  pin.coins = 80;
  pin.giftGauge = 0.25F;
  pin.relation = 1;
  pin.adsAsked = 2;
  pin.screens = {"result: claim (watched)"};
  pin.residentKiB = 51200;
  pin.peakKiB = 52275;
  LevelRecord find{2, "Find", 1, true};
  find.secondsToClear = 7.0F;
  find.coins = 90;
  find.gifts = 1;
  find.relation = 2;
  find.screens = {"result: next, no thanks", "gift: claim (watched), next"};
  // Differs from the default lap of 1, so the second row shows that the lap column comes from the
  // record.
  find.lap = 2;
  LevelRecord kiss{3, "Kiss", 2, false};
  kiss.problem = "Kiss stage 2 ended in a game over with its solution";
  outcome.levels = {pin, find, kiss};
  return outcome;
}

// Moves on one character after each hit, so overlapping matches would count separately.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(AutoplayReportFiles, TheCsvHasARowALevelWithItsScreensQuoted) {
  const std::string csv = LadderCsv(ThreeLevels());
  std::istringstream lines(csv);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header,
            "level,scene,stage,cleared,seconds_to_clear,frames,coins,relation,relation_gauge,gift_gauge,gifts,"
            "ads_asked,lap,resident_mib,peak_mib,screens");
  std::string row;
  std::getline(lines, row);
  // The memory columns are KiB divided by 1024 to one decimal: 51200 gives 50.0 and 52275 gives
  // 51.0. The screens text has no comma here, so it stays unquoted.
  EXPECT_EQ(row, "1,Pin,1,1,4.50,0,80,1,0.000,0.250,0,2,1,50.0,51.0,result: claim (watched)");
  std::getline(lines, row);
  // Two screens, each with a comma: one quoted field.
  EXPECT_EQ(
      row, "2,Find,1,1,7.00,0,90,2,0.000,0.000,1,0,2,0.0,0.0,\"result: next, no thanks; gift: claim (watched), next\"");
  std::getline(lines, row);
  // Twelve characters reach just into the seconds column, enough to show cleared as 0 for the
  // level that failed.
  EXPECT_EQ(row.substr(0, 12), "3,Kiss,2,0,0");
  // A fourth read must fail, so the file has neither an extra row nor a blank line at its end.
  EXPECT_FALSE(std::getline(lines, row));
}

TEST(AutoplayReportFiles, TheChartDrawsEveryLevelInItsGamesColourWithALegend) {
  const std::string svg = LadderChartSvg(ThreeLevels());
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // check.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0U);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  for (const char* title : {"level 1: Pin 1, 4.5 s", "level 2: Find 1, 7.0 s", "level 3: Kiss 2, 0.0 s"})
    EXPECT_NE(svg.find(title), std::string::npos) << title;
  // A lower bound, so the chart may use the colour elsewhere too.
  EXPECT_GE(Count(svg, "fill=\"" + LadderChart::ColourOf("Pin") + "\""), 2) << "a bar and the legend's square";
  EXPECT_GE(Count(svg, "fill=\"" + LadderChart::ColourOf("Find") + "\""), 2);
  EXPECT_EQ(Count(svg, "<polygon"), 1) << "one gift received, at level 2";
  EXPECT_NE(LadderChart::ColourOf("Pin"), LadderChart::ColourOf("Find"));
  // A scene name the chart has no reason to know must still get a stable colour; which one is left
  // open.
  EXPECT_EQ(LadderChart::ColourOf("SomeNewGame"), LadderChart::ColourOf("SomeNewGame"));
}

TEST(AutoplayReportFiles, BothFilesAreWrittenIntoTheFolderMadeForThem) {
  Tests::TempDir dir;
  // Neither folder of this path exists yet, so the writer has to create both levels.
  const std::string folder = dir / "report/deeper";
  EXPECT_EQ(WriteAutoplayReport(ThreeLevels(), folder), "");
  std::ifstream csv(folder + "/ladder.csv");
  std::ifstream svg(folder + "/ladder.svg");
  EXPECT_TRUE(csv.good());
  EXPECT_TRUE(svg.good());
  // A regular file stands where a folder would be needed, so nothing can be created below it. The
  // failure comes back as a non-empty text, where success is the empty string.
  const std::string file = dir.Write("a-file", "x");
  EXPECT_NE(WriteAutoplayReport(ThreeLevels(), file + "/inside"), "");
}

}  // namespace
}  // namespace Velmora::App
