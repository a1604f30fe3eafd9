// `velmora --headless --monkey --seconds S --seed N`: the game played from a
// fresh save by the monkey (MonkeyPlayer) against the desktop SDK answering
// its ads at random, with the saved progress checked every second and after
// every launch (SaveInvariants), a watch for a scene that stopped moving on
// (StuckDetector), and a report at the end (MonkeyReport).
//
// When the game closes itself (the exit panel's quit button) the monkey
// launches it again on the same data directory, as a player would, until the
// frames are used up. The data directory is a new temporary folder unless
// --data-dir names one; a temporary folder is removed after a clean run and
// kept (and named) after a failed one. The calendar clock starts at a fixed
// moment and moves with the frames, so a seed plays the same game every time.
#pragma once

#include <iosfwd>

#include "app/Options.h"
#include "app/monkey/MonkeyReport.h"

namespace Velmora::App {

struct MonkeyOutcome {
  MonkeyReport report;
  std::string dataDir;    // where the saved progress was
  std::string stateHash;  // of the last launch's end, when --state-hash asked for it
};

// The --monkey-weight settings over `weights`; the problem, or "".
std::string ReadWeights(const Options& options, MonkeyWeights& weights);
// Plays and reports; the options as `velmora` parsed them.
MonkeyOutcome PlayMonkey(const Options& options);
// The command: prints the report and returns the exit code (0 clean, 1 failed, 2 bad options).
int RunMonkey(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Velmora::App
