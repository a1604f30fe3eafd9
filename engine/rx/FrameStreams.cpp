/*
 * Builds frame-driven streams from StreamSystem hooks. Each subscription looks up the current
 * system and adds its own hook, which returns true to stay and false once it has finished.
 */
#include "engine/rx/FrameStreams.h"

namespace Velmora::Engine {

namespace {

Observable<int> EveryPass(StreamPhase phase) {
  return Observable<int>([phase](const Observer<int>& down) {
    return StreamSystem::Current()->AddHook(phase, [down](const FrameInfo& frame) {
      down.Next(frame.frame);
      return true;
    });
  });
}

// Below what a frame can add, above float rounding of summed frame times.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Observable<int> EveryUpdate() { return EveryPass(StreamPhase::AfterUpdate); }
Observable<int> EveryLateUpdate() { return EveryPass(StreamPhase::AfterLateUpdate); }

Observable<Unit> Timer(float seconds, TimeMode mode) {
  return Observable<Unit>([seconds, mode](const Observer<Unit>& down) {
    auto scheduler = StreamSystem::Current();
    const int startFrame = scheduler->FrameCount();
    auto elapsed = std::make_shared<double>(0.0);
    return scheduler->AddHook(StreamPhase::AfterUpdate, [down, startFrame, elapsed, seconds, mode](const FrameInfo& f) {
      // Subscribed in frame 10, a 0.5 second timer ignores a pass still numbered 10, adds 0.1 in
      // each of frames 11 to 15, and fires in 15.
      if (f.frame <= startFrame) return true;
      *elapsed += mode == TimeMode::Scaled ? f.deltaTime : f.unscaledDeltaTime;
      if (*elapsed + kTimeTolerance < seconds) return true;
      down.Next(Unit{});
      down.Completed();
      return false;
    });
  });
}

}  // namespace Velmora::Engine
