// The first scene of every launch: stamps the first launch, spins the
// loading icon while it waits for the switches (at most TimeOut seconds; they
// are loaded from the start, so it leaves in its first frame), then sends a
// returning player to the room and a new one to the introduction (or the
// first level when the introduction switch is off).
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Velmora {

enum class LoadingRoute { Room, Introduction, FirstLevel };

class LoadingScene final : public Engine::Behaviour {
 public:
  static constexpr float TimeOut = 5.0F;

  Engine::Ref<Engine::Transform> loadingIcon;

  void Start() override;

  // Whether this launch is a player's first: never when a level was ever
  // entered; otherwise exactly when there is no first-launch stamp, which is
  // then written (and saved at once, so a launch that dies here still counts).
  static bool DecideFirstLaunch();
  static LoadingRoute RouteFor(bool firstLaunch, int introductionSwitch);
  // 100-nanosecond ticks since 0001-01-01 00:00 UTC.
  static std::int64_t ToUtcTicks(Engine::Clock::TimePoint time);

  static void Describe(Engine::Fields<LoadingScene>& f) { f.Field("loadingIcon", &LoadingScene::loadingIcon); }

 private:
  Engine::Task Run();
};

}  // namespace Velmora
