// `velmora --headless --autoplay`: the game played from a fresh save through
// the level ladder as a player who knows every answer would: each level by
// its stage's solution (LevelPlay), the result screen and the gift, relation
// and fake-reward scenes by their usual buttons with seeded choices and
// seeded video answers, failures and not-ready ones included (ScreenPlay).
// A line per level as it is done, then a summary (AutoplayOutcome).
//
// The run fails at the first level that does not clear with its solution,
// a scene that takes no visible step for the stuck limit, a saved value out
// of its range (checked every second), or a logged error. `--until LEVEL`
// stops after that level and its screens; `--from LEVEL` starts there on the
// save in --data-dir (a prepared one), or on a fresh save. The calendar
// starts at a fixed moment and moves with the frames, and each level draws
// its random numbers from its solution's seed, so one seed plays the same
// game every time.
#pragma once

#include <iosfwd>
#include <optional>

#include "app/Options.h"
#include "app/autoplay/AutoplayOutcome.h"

namespace Velmora::App {

// Plays and reports; level lines go to `lines` as they come (when given).
AutoplayOutcome PlayAutoplay(const Options& options, std::ostream* lines = nullptr);
// The command: lines, summary, the report when asked; exit 0 clean, 1 failed, 2 bad options.
int RunAutoplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Velmora::App
