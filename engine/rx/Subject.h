// A stream the code pushes into: OnNext delivers a value to every current
// subscriber in subscription order, OnCompleted ends the stream for all of
// them (later subscribers are completed at once). Depends on engine/rx/Observable.
//
// A Subject is a copyable handle; the copies share one stream. Its observable
// holds the subject weakly: once every handle is gone, it never emits again.
// A handler that throws is logged and the others still receive the value.
// Subscribers added while a value is being delivered get the next one.
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/Observable.h"

namespace Velmora::Engine {

template <class T>
class Subject {
 public:
  Subject() : m_state(std::make_shared<State>()) {}

  void OnNext(const T& value) const {
    const std::shared_ptr<State> state = m_state;
    if (state->completed) return;
    Dispatch(*state, [&value](const Observer<T>& o) { o.Next(value); });
  }

  void OnCompleted() const {
    const std::shared_ptr<State> state = m_state;
    if (state->completed) return;
    state->completed = true;
    // Subscriptions end before their completion handlers run.
    auto observers = std::move(state->observers);
    state->observers.clear();
    for (const auto& entry : observers) {
      if (!entry->active) continue;
      entry->active = false;
      try {
        entry->observer.Completed();
      } catch (const std::exception& e) {
        Log::Error("a stream subscriber failed on completion: {}", e.what());
      }
    }
  }

  bool IsCompleted() const { return m_state->completed; }
  bool HasObservers() const {
    return std::any_of(m_state->observers.begin(), m_state->observers.end(), [](const auto& e) { return e->active; });
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<State> weak = m_state;
    return Observable<T>([weak](const Observer<T>& observer) -> Disposable {
      auto state = weak.lock();
      if (!state) return Disposable();
      if (state->completed) {
        observer.Completed();
        return Disposable();
      }
      auto entry = std::make_shared<Entry>();
      entry->observer = observer;
      state->observers.push_back(entry);
      std::weak_ptr<Entry> weakEntry = entry;
      return Disposable([weak, weakEntry] {
        auto e = weakEntry.lock();
        if (!e) return;
        e->active = false;
        if (auto s = weak.lock(); s && s->depth == 0) std::erase(s->observers, e);
      });
    });
  }

 private:
  struct Entry {
    Observer<T> observer;
    bool active = true;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> observers;
    int depth = 0;
    bool completed = false;
  };

  template <class Call>
  static void Dispatch(State& state, const Call& call) {
    ++state.depth;
    const size_t count = state.observers.size();
    for (size_t i = 0; i < count && i < state.observers.size(); ++i) {
      // Holding the entry keeps its handler alive if it disposes itself.
      const std::shared_ptr<Entry> entry = state.observers[i];
      if (!entry->active) continue;
      try {
        call(entry->observer);
      } catch (const std::exception& e) {
        Log::Error("a stream subscriber failed: {}", e.what());
      }
    }
    if (--state.depth == 0) std::erase_if(state.observers, [](const auto& e) { return !e->active; });
  }

  std::shared_ptr<State> m_state;
};

}  // namespace Velmora::Engine
