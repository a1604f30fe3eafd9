// The analytics hooks the game flow calls when a level is first started and
// first cleared. This edition sends nothing through them: its statistics go
// through the publisher SDK (level reports, TjDataManager).
#pragma once

#include <string>

namespace Velmora {

class AnalyticsManager {
 public:
  static void LogStartLevel(int /*level*/) {}
  static void LogAchieveLevel(int /*level*/) {}
  static void LogAdjustEvent(const std::string& /*token*/, const std::string& /*param*/) {}
  static void LogFirebaseEvent(const std::string& /*eventName*/) {}
};

}  // namespace Velmora
