#include "app/FramePacer.h"

namespace Velmora::App {

FramePacer::Clock::duration FramePacer::Period(int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : 60;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FramePacer::Clock::time_point FramePacer::Next(int targetFrameRate, Clock::time_point now) {
  const auto period = Period(targetFrameRate);
  m_deadline += period;
  // More than a frame behind: start a new schedule instead of running frames back to back.
  if (m_deadline + period < now) m_deadline = now;
  return m_deadline;
}

}  // namespace Velmora::App
