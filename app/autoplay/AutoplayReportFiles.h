// The designer's report of an autoplay (`--autoplay --report DIR`): the
// ladder as a table, ladder.csv, one row a level (level, scene, stage,
// seconds to clear, coins, gauges, gifts, ads asked), and the same drawn
// over the ladder, ladder.svg, to see pacing and the economy at a glance.
#pragma once

#include <string>

#include "app/autoplay/AutoplayOutcome.h"

namespace Velmora::App {

std::string LadderCsv(const AutoplayOutcome& outcome);
std::string LadderChartSvg(const AutoplayOutcome& outcome);
// Writes both files into `dir` (made when missing); the problem, or "".
std::string WriteAutoplayReport(const AutoplayOutcome& outcome, const std::string& dir);

}  // namespace Velmora::App
