/*
 * Gives the UTC time from a fixed point once one is set, and from the system clock until then.
 */
#include "engine/core/Clock.h"

#include "engine/core/World.h"

namespace Velmora::Engine {

Clock::TimePoint Clock::UtcNow() { return World::Current().GetClock().Now(); }

Clock::TimePoint Clock::Now() const { return m_fixed ? *m_fixed : std::chrono::system_clock::now(); }

void Clock::Advance(std::chrono::system_clock::duration by) {
  // On a running clock the first Advance freezes the current time and shifts it; Now() then stands
  // still between calls.
  if (!m_fixed) m_fixed = std::chrono::system_clock::now();
  *m_fixed += by;
}

long long Clock::ToUnixSeconds(TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

Clock::TimePoint Clock::FromUnixSeconds(long long seconds) {
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(seconds)));
}

}  // namespace Velmora::Engine
