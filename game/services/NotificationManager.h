// The daily reminders. When the app goes to the background, one reminder is
// planned for each of the seven days after the first launch, at the time of
// day of the first launch, for those moments still ahead (at least a second
// ahead: one due now is skipped). When the app comes back, every planned
// reminder is cancelled, so each pause plans afresh.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace Velmora {

class NotificationManager {
 public:
  static constexpr const char* TitleSuffix = "👩";
  static constexpr const char* MessageSuffix = "💕";
  static constexpr int ReminderDays = 7;

  // Start-up hook: the current world's pause signal is heard from now on.
  static void Initialize();
  static void Set(const std::string& title, const std::string& message, int elapsedTime);
  // A change of the app's pause state.
  static void OnPause(bool paused);

  // Whole seconds from `now` to each reminder still ahead, in day order.
  // None for a game never launched (0) or a first launch that cannot be a date.
  static std::vector<int> ReminderDelays(std::int64_t firstLaunchTicks, Engine::Clock::TimePoint now);
};

}  // namespace Velmora
