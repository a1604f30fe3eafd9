// When the next frame of a window run may start: one frame period (the
// game's target frame rate, 60 when it sets none) after the last deadline,
// without racing to catch up after a stall (a slow frame, a minimised
// window). The loop sleeps until the deadline; it never spins.
#pragma once

#include <chrono>

namespace Velmora::App {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : m_deadline(start) {}

  static Clock::duration Period(int targetFrameRate);
  // The time to sleep until, given the target and the time now.
  Clock::time_point Next(int targetFrameRate, Clock::time_point now);
  // Forget the schedule (after a pause): the next frame is due one period from `now`.
  void Reset(Clock::time_point now) { m_deadline = now; }

 private:
  Clock::time_point m_deadline;
};

}  // namespace Velmora::App
