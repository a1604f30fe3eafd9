#include "app/automation/ScriptClock.h"

#include <chrono>
#include <cmath>

#include "engine/core/World.h"

namespace Velmora::App {

void ScriptClock::Set(Engine::World& world, long long unixSeconds) {
  world.GetClock().Set(Engine::Clock::FromUnixSeconds(unixSeconds));
  m_follows = true;
}

void ScriptClock::Advance(Engine::World& world, double seconds) {
  // An unset clock starts from the real time of day, on a whole second, and moves with the frames from then on.
  if (!world.GetClock().IsSet()) Set(world, Engine::Clock::ToUnixSeconds(std::chrono::system_clock::now()));
  const auto by =
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  world.GetClock().Advance(by);
}

void ScriptClock::AfterFrame(Engine::World& world) {
  if (!m_follows || !world.GetClock().IsSet()) return;
  // Whole microseconds per frame, so that every run adds the same amounts.
  const auto frame = std::chrono::microseconds(std::llround(world.GetTime().unscaledDeltaTime * 1e6));
  world.GetClock().Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(frame));
}

}  // namespace Velmora::App
