// Event streams: `Observable<T>` is a copyable handle to a source of values of
// type T; subscribing returns a Disposable that ends the subscription. The
// operators the game uses are methods (Take, TakeUntil, Select, Where, ...)
// or free functions (Merge, Amb). Depends on engine/rx/Disposable and, for
// the frame operators, engine/rx/StreamSystem.
//
// Rules every source and operator keep:
// - values reach observers in the order they subscribed; nothing arrives
//   after a subscription is disposed or has completed;
// - disposing (or completing) from inside a handler is safe;
// - a stream that completes disposes its subscription, so the handle reads
//   as disposed and lifetime ties are released;
// - a source may emit while Subscribe runs (value-change watchers emit their
//   first value there); operators cope with that.
// Everything runs on the main thread; nothing is locked.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/StreamSystem.h"
#include "engine/rx/Unit.h"

namespace Velmora::Engine {

template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;

  void Next(const T& value) const {
    if (onNext) onNext(value);
  }
  void Completed() const {
    if (onCompleted) onCompleted();
  }
};

namespace RxDetail {

// The subscriptions an operator holds upstream. An operator may finish (or be
// disposed) while it is still subscribing; what it is handed after that is
// disposed at once.
struct Upstream {
  std::vector<Disposable> held;
  bool stopped = false;

  void Hold(Disposable d) {
    if (stopped) {
      d.Dispose();
      return;
    }
    held.push_back(std::move(d));
  }
  void Stop() {
    if (stopped) return;
    stopped = true;
    auto h = std::move(held);
    held.clear();
    for (auto& d : h) d.Dispose();
  }
};
using UpstreamPtr = std::shared_ptr<Upstream>;

// Adapts a handler that takes the value, or takes nothing (signal streams).
template <class T, class F>
std::function<void(const T&)> AdaptNext(F&& f) {
  using Fn = std::decay_t<F>;
  if constexpr (std::is_invocable_v<Fn&, const T&>) {
    return std::function<void(const T&)>(std::forward<F>(f));
  } else {
    static_assert(std::is_invocable_v<Fn&>, "a handler takes the stream's value or nothing");
    return [g = Fn(std::forward<F>(f))](const T&) mutable { g(); };
  }
}

}  // namespace RxDetail

template <class T>
class Observable {
 public:
  using ValueType = T;
  using SubscribeFunction = std::function<Disposable(const Observer<T>&)>;

  // A stream that never emits and never completes.
  Observable() = default;
  explicit Observable(SubscribeFunction subscribe)
      : m_subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

  static Observable Never() { return Observable(); }
  static Observable Empty() {
    return Observable([](const Observer<T>& o) {
      o.Completed();
      return Disposable();
    });
  }
  static Observable Return(T value) {
    return Observable([value](const Observer<T>& o) {
      o.Next(value);
      o.Completed();
      return Disposable();
    });
  }

  // ------------------------------------------------------------ subscribing

  Disposable Subscribe(Observer<T> observer) const {
    auto link = std::make_shared<RxDetail::Upstream>();
    Disposable handle([link] { link->Stop(); });
    Observer<T> guarded;
    guarded.onNext = [link, next = std::move(observer.onNext)](const T& value) {
      if (!link->stopped && next) next(value);
    };
    guarded.onCompleted = [link, handle, done = std::move(observer.onCompleted)] {
      if (link->stopped) return;
      handle.Dispose();
      if (done) done();
    };
    if (m_subscribe) link->Hold((*m_subscribe)(guarded));
    return handle;
  }
  template <class F>
  Disposable Subscribe(F&& onNext) const {
    return Subscribe(Observer<T>{RxDetail::AdaptNext<T>(std::forward<F>(onNext)), {}});
  }
  template <class F, class G>
  Disposable Subscribe(F&& onNext, G&& onCompleted) const {
    return Subscribe(Observer<T>{RxDetail::AdaptNext<T>(std::forward<F>(onNext)), std::forward<G>(onCompleted)});
  }

  // ------------------------------------------------------------ operators

  // The first `count` values, then completes (at once for a count of 0 or less).
  Observable Take(int count) const {
    const Observable source = *this;
    return Operator<T>([source, count](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      if (count <= 0) {
        up->Stop();
        down.Completed();
        return;
      }
      auto left = std::make_shared<int>(count);
      up->Hold(source.Subscribe(Observer<T>{[down, up, left](const T& v) {
                                              if (up->stopped || *left <= 0) return;
                                              --*left;
                                              down.Next(v);
                                              if (*left == 0 && !up->stopped) {
                                                up->Stop();
                                                down.Completed();
                                              }
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }
  // The first value, then completes.
  Observable First() const { return Take(1); }

  // Values until `other` emits its first value; then completes and lets go of
  // both. Completion of `other` without a value changes nothing.
  template <class U>
  Observable TakeUntil(Observable<U> other) const {
    const Observable source = *this;
    return Operator<T>([source, other](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      up->Hold(other.Subscribe(Observer<U>{[down, up](const U&) { Finish(down, up); }, {}}));
      if (up->stopped) return;
      up->Hold(source.Subscribe(Observer<T>{[down, up](const T& v) {
                                              if (!up->stopped) down.Next(v);
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }

  // Each value mapped through `f`.
  template <class F>
  auto Select(F f) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    const Observable source = *this;
    return Operator<U>([source, f](const Observer<U>& down, const RxDetail::UpstreamPtr& up) {
      up->Hold(source.Subscribe(Observer<T>{[down, up, f](const T& v) mutable {
                                              if (!up->stopped) down.Next(f(v));
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }
  Observable<Unit> AsUnit() const {
    return Select([](const T&) { return Unit{}; });
  }

  // Only the values for which `predicate` holds.
  template <class P>
  Observable Where(P predicate) const {
    const Observable source = *this;
    return Operator<T>([source, predicate](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      up->Hold(source.Subscribe(Observer<T>{[down, up, predicate](const T& v) mutable {
                                              if (!up->stopped && predicate(v)) down.Next(v);
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }

  // Drops the first `count` values.
  Observable Skip(int count) const {
    const Observable source = *this;
    return Operator<T>([source, count](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      auto left = std::make_shared<int>(count);
      up->Hold(source.Subscribe(Observer<T>{[down, up, left](const T& v) {
                                              if (up->stopped) return;
                                              if (*left > 0) {
                                                --*left;
                                                return;
                                              }
                                              down.Next(v);
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }

  // Drops values equal to the one before.
  Observable DistinctUntilChanged() const {
    const Observable source = *this;
    return Operator<T>([source](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      auto last = std::make_shared<std::optional<T>>();
      up->Hold(source.Subscribe(Observer<T>{[down, up, last](const T& v) {
                                              if (up->stopped || (last->has_value() && **last == v)) return;
                                              *last = v;
                                              down.Next(v);
                                            },
                                            [down, up] { Finish(down, up); }}));
    });
  }

  // Values of both streams as they come; completes when both have.
  Observable Merge(Observable other) const;
  // Whichever of the two streams delivers first (a value or completion) wins;
  // the other is let go at once.
  Observable Amb(Observable other) const;

  // Each value (and the completion) delivered `frames` frames later, in the
  // pass after Update; frames of 0 or less deliver at once.
  Observable DelayFrame(int frames) const {
    if (frames <= 0) return *this;
    const Observable source = *this;
    return Operator<T>([source, frames](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      auto scheduler = StreamSystem::Current();
      struct State {
        std::deque<std::pair<int, T>> queue;
        std::optional<int> completeAt;
      };
      auto state = std::make_shared<State>();
      up->Hold(scheduler->AddHook(StreamPhase::AfterUpdate, [down, up, state](const FrameInfo& frame) {
        while (!state->queue.empty() && state->queue.front().first <= frame.frame) {
          if (up->stopped) return false;
          const T value = std::move(state->queue.front().second);
          state->queue.pop_front();
          down.Next(value);
        }
        if (state->completeAt && *state->completeAt <= frame.frame && state->queue.empty()) {
          Finish(down, up);
          return false;
        }
        return !up->stopped;
      }));
      if (up->stopped) return;
      up->Hold(source.Subscribe(Observer<T>{
          [scheduler, state, frames](const T& v) { state->queue.emplace_back(scheduler->FrameCount() + frames, v); },
          [scheduler, state, frames] { state->completeAt = scheduler->FrameCount() + frames; }}));
    });
  }

  // Debounce by frames: each value restarts a count of `frames` frames; when
  // the count runs out with no newer value, the latest value is delivered. A
  // burst in consecutive frames thus counts once, `frames` frames after its
  // last value. On completion a pending value is delivered at once.
  Observable ThrottleFrame(int frames) const {
    const Observable source = *this;
    const int wait = frames < 1 ? 1 : frames;
    return Operator<T>([source, wait](const Observer<T>& down, const RxDetail::UpstreamPtr& up) {
      auto scheduler = StreamSystem::Current();
      struct State {
        std::optional<T> latest;
        int lastFrame = 0;
      };
      auto state = std::make_shared<State>();
      up->Hold(scheduler->AddHook(StreamPhase::AfterUpdate, [down, up, state, wait](const FrameInfo& frame) {
        if (state->latest && frame.frame - state->lastFrame >= wait) {
          const T value = std::move(*state->latest);
          state->latest.reset();
          if (!up->stopped) down.Next(value);
        }
        return !up->stopped;
      }));
      if (up->stopped) return;
      up->Hold(source.Subscribe(Observer<T>{[scheduler, state](const T& v) {
                                              state->latest = v;
                                              state->lastFrame = scheduler->FrameCount();
                                            },
                                            [down, up, state] {
                                              if (state->latest && !up->stopped) {
                                                const T value = std::move(*state->latest);
                                                state->latest.reset();
                                                down.Next(value);
                                              }
                                              Finish(down, up);
                                            }}));
    });
  }

 private:
  template <class U>
  friend class Observable;

  // Builds an operator: `body` subscribes upstream and holds what it gets.
  template <class U, class Body>
  static Observable<U> Operator(Body body) {
    return Observable<U>([body](const Observer<U>& down) {
      auto up = std::make_shared<RxDetail::Upstream>();
      body(down, up);
      return Disposable([up] { up->Stop(); });
    });
  }
  template <class U>
  static void Finish(const Observer<U>& down, const RxDetail::UpstreamPtr& up) {
    if (up->stopped) return;
    up->Stop();
    down.Completed();
  }

  std::shared_ptr<const SubscribeFunction> m_subscribe;
};

// Values of every stream as they come; completes when all have.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return Observable<T>([sources](const Observer<T>& down) {
    auto up = std::make_shared<RxDetail::Upstream>();
    auto left = std::make_shared<size_t>(sources.size());
    if (sources.empty()) {
      down.Completed();
      return Disposable();
    }
    for (const auto& source : sources) {
      if (up->stopped) break;
      up->Hold(source.Subscribe(Observer<T>{[down, up](const T& v) {
                                              if (!up->stopped) down.Next(v);
                                            },
                                            [down, up, left] {
                                              if (--*left > 0 || up->stopped) return;
                                              up->Stop();
                                              down.Completed();
                                            }}));
    }
    return Disposable([up] { up->Stop(); });
  });
}

// The first stream to deliver (a value or its completion) wins and is
// followed alone; the others are let go at once, including those not yet
// subscribed when the winner delivered during subscription.
template <class T>
Observable<T> Amb(std::vector<Observable<T>> sources) {
  return Observable<T>([sources](const Observer<T>& down) {
    struct State {
      int winner = -1;
      bool stopped = false;
      std::vector<RxDetail::UpstreamPtr> subscriptions;
      void StopAllBut(int keep) {
        for (size_t i = 0; i < subscriptions.size(); ++i)
          if (static_cast<int>(i) != keep) subscriptions[i]->Stop();
      }
    };
    auto state = std::make_shared<State>();
    // True when source `index` may deliver; the first to ask becomes the winner.
    auto claim = [state](int index) {
      if (state->stopped) return false;
      if (state->winner < 0) {
        state->winner = index;
        state->StopAllBut(index);
      }
      return state->winner == index;
    };
    for (size_t i = 0; i < sources.size(); ++i) {
      if (state->winner >= 0 || state->stopped) break;
      const int index = static_cast<int>(i);
      auto own = std::make_shared<RxDetail::Upstream>();
      state->subscriptions.push_back(own);
      own->Hold(sources[i].Subscribe(Observer<T>{[down, claim, index](const T& v) {
                                                   if (claim(index)) down.Next(v);
                                                 },
                                                 [down, claim, index, state] {
                                                   if (!claim(index)) return;
                                                   state->stopped = true;
                                                   state->StopAllBut(-1);
                                                   down.Completed();
                                                 }}));
    }
    if (sources.empty()) down.Completed();
    return Disposable([state] {
      state->stopped = true;
      state->StopAllBut(-1);
    });
  });
}

template <class T, class... More>
Observable<T> Amb(Observable<T> first, Observable<More>... more) {
  return Amb(std::vector<Observable<T>>{std::move(first), std::move(more)...});
}
template <class T, class... More>
Observable<T> Merge(Observable<T> first, Observable<More>... more) {
  return Merge(std::vector<Observable<T>>{std::move(first), std::move(more)...});
}

template <class T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
  return Velmora::Engine::Merge(std::vector<Observable<T>>{*this, std::move(other)});
}
template <class T>
Observable<T> Observable<T>::Amb(Observable<T> other) const {
  return Velmora::Engine::Amb(std::vector<Observable<T>>{*this, std::move(other)});
}

}  // namespace Velmora::Engine
