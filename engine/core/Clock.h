// The calendar clock (UTC now), which tests and scripts can set and advance.
#pragma once

#include <chrono>
#include <optional>

namespace Velmora::Engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();  // of the current world

  TimePoint Now() const;
  void Set(TimePoint now) { m_fixed = now; }
  void Advance(std::chrono::system_clock::duration by);
  void UseSystemTime() { m_fixed.reset(); }
  bool IsSet() const { return m_fixed.has_value(); }

  // Seconds since the Unix epoch.
  static long long ToUnixSeconds(TimePoint t);
  static TimePoint FromUnixSeconds(long long seconds);

 private:
  std::optional<TimePoint> m_fixed;
};

}  // namespace Velmora::Engine
