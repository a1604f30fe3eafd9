/*
 * Turns the application's pause signal into a set of scheduled reminders. A start-up hook asks the
 * current world for a system whose constructor adds the pause listener. From then on a pause works
 * out the delays from the saved first launch and schedules one notification for each, and a resume
 * cancels them.
 */
#include "game/services/NotificationManager.h"

#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/common/StartupOrder.h"
#include "game/flow/LoadingScene.h"
#include "game/save/SaveData.h"
#include "game/services/LocalNotificationManager.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_USES_TEXT_KEY("NOTIFICATION_TITLE")
VELMORA_USES_TEXT_KEY("NOTIFICATION_MESSAGE")

namespace Velmora {

namespace {

// The comma expression calls Register during static initialisation and then yields true; the
// variable is there only to make that call happen.
[[maybe_unused]] const bool registered =
    (Engine::StartupHooks::Register(StartupOrder::NotificationManager, "NotificationManager.Initialize",
                                    [] { NotificationManager::Initialize(); }),
     true);

// A tick is 100 ns.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// One per world: its application's pause signal, heard by the reminders.
class ReminderPauseHook final : public Engine::EngineSystem {
 public:
  explicit ReminderPauseHook(Engine::World& world) {
    world.GetApplication().AddPauseListener([](bool paused) { NotificationManager::OnPause(paused); });
  }
};

}  // namespace

void NotificationManager::Initialize() {
  if (Engine::World* world = Engine::World::CurrentOrNull()) world->GetSystem<ReminderPauseHook>();
}

void NotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
  LocalNotificationManager::Set(title, message, elapsedTime);
}

// The upper bound leaves eight days of room, one more than the loop can add, so the sums cannot
// overflow. With a first launch 2.5 days ago, days 1 and 2 are past and day 3 is 43200 s ahead, so
// five delays come back.
std::vector<int> NotificationManager::ReminderDelays(std::int64_t firstLaunchTicks, Engine::Clock::TimePoint now) {
  std::vector<int> delays;
  // Ticks count from year 1; a stamp that is not a date of this era plans nothing.
  if (firstLaunchTicks <= 0 || firstLaunchTicks > std::numeric_limits<std::int64_t>::max() - 8 * kTicksPerDay)
    return delays;
  const std::int64_t nowTicks = LoadingScene::ToUtcTicks(now);
  for (int day = 1; day <= ReminderDays; ++day) {
    // The division drops the fraction: 1.9 s ahead counts as 1, and 0.9 s as 0, which is skipped.
    const std::int64_t seconds = (firstLaunchTicks + day * kTicksPerDay - nowTicks) / kTicksPerSecond;
    if (seconds < 1) continue;  // past, or due this very second
    if (seconds > std::numeric_limits<int>::max()) {
      Engine::Log::Warning("reminder of day {} is {} s away, further than a notification can wait; not planned", day,
                           seconds);
      continue;
    }
    delays.push_back(static_cast<int>(seconds));
  }
  return delays;
}

void NotificationManager::OnPause(bool paused) {
  if (!paused) {
    LocalNotificationManager::RemoveAll();
    return;
  }
  const std::vector<int> delays = ReminderDelays(SaveData::FirstLaunch(), Engine::Clock::UtcNow());
  // Once the last reminder day has passed there is nothing to plan, and the texts are not fetched.
  if (delays.empty()) return;
  const auto texts = LocalizeTextMaster::Instance();
  const std::string title = texts->Get("NOTIFICATION_TITLE") + TitleSuffix;
  const std::string message = texts->Get("NOTIFICATION_MESSAGE") + MessageSuffix;
  for (int delay : delays) Set(title, message, delay);
}

}  // namespace Velmora
