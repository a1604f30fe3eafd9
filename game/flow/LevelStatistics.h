// The level reports the game sends through the publisher SDK: a start (with
// its "self_Start" event), a finish with result "1", a fail with result "0".
// Level numbers go as decimal text.
#pragma once

namespace Velmora {

class LevelStatistics {
 public:
  static void ReportStart(int level);
  static void ReportFinish(int level);
  static void ReportFail(int level);
};

}  // namespace Velmora
