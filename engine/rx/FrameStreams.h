// Streams driven by the frame: every update, every late update, timers in
// scaled or unscaled time, and watchers of a value that emit its first value
// and then each change. Depends on engine/rx/Observable and StreamSystem.
//
// They belong to the world that is current when they are subscribed.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/ObjectStreams.h"
#include "engine/rx/Observable.h"
#include "engine/rx/TimeMode.h"

namespace Velmora::Engine {

// The frame count, once per frame after Update (this frame's pass too, when
// subscribed before it has run).
Observable<int> EveryUpdate();
// The frame count, once per frame after LateUpdate (before rendering).
Observable<int> EveryLateUpdate();

// One signal `seconds` after subscription, then completes. Scaled timers
// stand still while the time scale is 0. The time of the subscribing frame
// does not count; a timer of 0 fires in the next frame.
Observable<Unit> Timer(float seconds, TimeMode mode = TimeMode::Scaled);

// Emits getter() when subscribed, then, checked once per frame after Update
// (or after LateUpdate), each new value that differs from the last one.
template <class F>
auto ObserveEveryValueChanged(F getter, StreamPhase phase = StreamPhase::AfterUpdate)
    -> Observable<std::decay_t<std::invoke_result_t<F&>>> {
  using V = std::decay_t<std::invoke_result_t<F&>>;
  return Observable<V>([getter, phase](const Observer<V>& down) mutable {
    auto last = std::make_shared<V>(getter());
    down.Next(*last);
    return StreamSystem::Current()->AddHook(phase, [getter, last, down](const FrameInfo&) mutable {
      V now = getter();
      if (!(now == *last)) {
        *last = now;
        down.Next(now);
      }
      return true;
    });
  });
}

// The same, completing when `target` is destroyed (the getter is never called
// on a destroyed target).
template <class Target, class F>
requires std::is_base_of_v<Object, Target>
auto ObserveEveryValueChanged(Target& target, F getter, StreamPhase phase = StreamPhase::AfterUpdate) {
  return ObserveEveryValueChanged(std::move(getter), phase).TakeUntil(OnDestroyAsObservable(target));
}

}  // namespace Velmora::Engine
