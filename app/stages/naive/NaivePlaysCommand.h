#pragma once

#include <iosfwd>
#include <vector>

#include "app/Options.h"
#include "app/stages/naive/NaiveShare.h"

namespace Velmora::App {

// `velmora naive-plays [SCENE [STAGE]]`: plays the naive plays of the stages and prints the share that clears
// each; exit 1 when a stage breaks a rule of NaiveRules (or cannot be explored), 2 on a bad command line.
int RunNaivePlays(const Options& options, std::ostream& out, std::ostream& err);

// The table of shares, a row per stage, with the plays that clear when there are few.
void PrintNaiveShares(const std::vector<NaiveShare>& shares, std::ostream& out);

}  // namespace Velmora::App
