/*
 * Turns a finished outcome into the report on disk. LadderCsv and LadderChartSvg build their whole
 * text in memory from the level records, and WriteAutoplayReport makes the folder and writes both
 * texts, stopping at the first problem and returning it as a message rather than throwing.
 */
#include "app/autoplay/AutoplayReportFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/autoplay/LadderChart.h"

namespace Velmora::App {

namespace {

// A field as CSV wants it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote inside the field is doubled, so a"b becomes "a""b" with the outer quotes added.
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::string LadderCsv(const AutoplayOutcome& outcome) {
  std::string text =
      "level,scene,stage,cleared,seconds_to_clear,frames,coins,relation,relation_gauge,gift_gauge,gifts,ads_asked,"
      "lap,resident_mib,peak_mib,screens\n";
  for (const auto& r : outcome.levels) {
    std::string screens;
    // Screens are joined with semicolons because one screen's own presses are already parted by
    // commas; CsvField then quotes the whole cell.
    for (const auto& screen : r.screens) screens += (screens.empty() ? "" : "; ") + screen;
    text +=
        fmt::format("{},{},{},{},{:.2f},{},{},{},{:.3f},{:.3f},{},{},{},{:.1f},{:.1f},{}\n", r.level, CsvField(r.scene),
                    r.stage, r.cleared ? 1 : 0, r.secondsToClear, r.frames, r.coins, r.relation, r.relationGauge,
                    r.giftGauge, r.gifts, r.adsAsked, r.lap, static_cast<double>(r.residentKiB) / 1024.0,
                    static_cast<double>(r.peakKiB) / 1024.0, CsvField(screens));
  }
  return text;
}

std::string LadderChartSvg(const AutoplayOutcome& outcome) { return LadderChart(outcome.levels).Svg(); }

std::string WriteAutoplayReport(const AutoplayOutcome& outcome, const std::string& dir) {
  namespace fs = std::filesystem;
  // With an error code a failed folder comes back as text; a folder that already exists is no
  // error.
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return fmt::format("--report: cannot make the folder '{}': {}", dir, ec.message());
  for (const auto& [name, text] :
       {std::pair{"ladder.csv", LadderCsv(outcome)}, std::pair{"ladder.svg", LadderChartSvg(outcome)}}) {
    const fs::path path = fs::path(dir) / name;
    std::ofstream file(path, std::ios::binary);
    file << text;
    // The stream also tests false when the file could not be opened, so one check covers both
    // opening and writing.
    if (!file) return fmt::format("--report: cannot write '{}'", path.string());
  }
  return "";
}

}  // namespace Velmora::App
