/*
 * Turns elapsed seconds into a loop number and a time within it, and manages how a tween ends.
 * GoTo runs Startup once after the delay, then calls the subclass's Seek, which can use Progress
 * for the eased value. GoTo only reports the end; the caller marks completion and runs the
 * callback, while CompleteNow does both itself.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {
// Below what a frame can add, above float rounding of summed frame times.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

float TweenCore::Progress(int loop, double loopTime) const {
  float t = duration > 0.0 ? static_cast<float>(loopTime / duration) : 1.0F;
  // Mirrored before easing, so the way back retraces the same curve: a quarter into loop 1
  // evaluates at 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0F - t;
  return Evaluate(ease, t, easeShape);
}

bool TweenCore::GoTo(double elapsed) {
  m_elapsed = elapsed;
  if (elapsed + kTimeTolerance < delay) return false;
  if (!m_started) {
    m_started = true;
    Startup();
  }
  const double active = std::max(0.0, elapsed - delay);
  const int loopCount = EffectiveLoops();
  // Without a length there is nothing to divide by: a finite tween ends at once, and an endless
  // one stays active in loop 0.
  if (duration <= 0.0) {
    Seek(loopCount < 0 ? 0 : loopCount - 1, 0.0);
    return loopCount >= 0;
  }
  if (loopCount > 0 && active + kTimeTolerance >= duration * loopCount) {
    // Seeks the full duration of the last loop, not the start of the next, so the end value is
    // exact and a yoyo keeps its direction.
    Seek(loopCount - 1, duration);
    return true;
  }
  int loop = static_cast<int>(std::floor(active / duration));
  double loopTime = active - loop * duration;
  // A loop that ends within rounding of this time has ended.
  if (duration - loopTime <= kTimeTolerance) {
    // With duration 0.5, an active time of 0.999995 falls in loop 1 with 0.000005 left, so it
    // becomes loop 2 at 0.
    ++loop;
    loopTime = 0.0;
  }
  Seek(loop, loopTime);
  return false;
}

void TweenCore::Rewind() {
  m_elapsed = 0.0;
  // The started flag stays set, so Startup does not run again and the first start values are kept.
  // A tween that never started has none to apply.
  if (m_started) Seek(0, 0.0);
}

void TweenCore::CompleteNow() {
  if (!IsActive()) return;
  if (loops < 0 && !nested) {
    // Endless: to the end of the loop it is in.
    const double active = std::max(0.0, m_elapsed - delay);
    const int loop = duration > 0.0 ? static_cast<int>(std::floor(active / duration)) : 0;
    // This branch bypasses GoTo, so it must read the start values itself before seeking.
    if (!m_started) {
      m_started = true;
      Startup();
    }
    Seek(loop, duration);
  } else {
    GoTo(TotalDuration());
  }
  // Set before the callback, so a Kill or CompleteNow called from it returns at once.
  state = TweenState::Completed;
  linkTie.Dispose();
  Call(onComplete, "completion callback");
}

void TweenCore::Kill() {
  if (!IsActive()) return;
  state = TweenState::Killed;
  linkTie.Dispose();
}

void TweenCore::Call(const std::function<void()>& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("a tween's {} failed: {}", what, e.what());
  }
}

}  // namespace Velmora::Engine
