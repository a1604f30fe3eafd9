// The naive-play check of `velmora validate`: every stage of a mini-game with
// discrete moves is explored (NaivePlayExplorer), and a stage that breaks the
// naive-play rules (NaiveRules), or whose naive plays cannot be played, is a
// problem. It is not a registered content check: it plays thousands of lines,
// so only the validate command runs it, after the registered checks (the
// tests of the rules play the stages on their own, a test per stage).
#pragma once

#include "engine/assets/LoadReport.h"

namespace Velmora::App {

void CheckNaivePlays(Engine::LoadReport& report);

}  // namespace Velmora::App
