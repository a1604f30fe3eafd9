// Which authored moments (clip events, cut-scene markers) a playhead passed in
// one step, in the order it passed them. Clips and cut-scenes share it so that
// both count a moment exactly once per pass, looping or not.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Velmora::Engine {

struct PlayheadStep {
  double from = 0.0;  // play time before the step (not wrapped: a looping clip keeps counting up)
  double to = 0.0;    // after it (>= from)
  // A fresh playback also counts a moment lying exactly at `from` (an event at time 0).
  bool includeFrom = false;
};

// Calls visit(index) for every time in `times` (sorted, each in [0, length])
// that the step passed. A looping playhead passes each time once per loop.
// Huge steps over very short loops are cut at `maxLoops` passes.
template <class Visit>
void ForEachPassed(std::span<const float> times, double length, bool loop, const PlayheadStep& step, Visit&& visit,
                   int maxLoops = 1000) {
  if (times.empty() || step.to < step.from) return;
  const auto passed = [&](double at) {
    return (at > step.from || (step.includeFrom && at >= step.from)) && at <= step.to;
  };
  if (!loop || length <= 0.0) {
    const double a = std::min(step.from, std::max(length, 0.0));
    const double b = std::min(step.to, std::max(length, 0.0));
    // Once a clip that does not loop has reached its end, nothing more passes.
    if (a == b && !step.includeFrom) return;
    for (size_t i = 0; i < times.size(); ++i) {
      const double at = times[i];
      if ((at > a || (step.includeFrom && at >= a)) && at <= b) visit(i);
    }
    return;
  }
  const auto first = static_cast<long long>(std::floor(step.from / length));
  const auto last = static_cast<long long>(std::floor(step.to / length));
  const long long end = std::min(last, first + maxLoops - 1);
  for (long long k = first; k <= end; ++k) {
    const double base = static_cast<double>(k) * length;
    for (size_t i = 0; i < times.size(); ++i) {
      const double at = base + times[i];
      if (at > step.to) break;
      if (passed(at)) visit(i);
    }
  }
}

}  // namespace Velmora::Engine
