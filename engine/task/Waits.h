// What a task can wait for: `co_await Delay(1.7F);`, `co_await NextFrame();`,
// `co_await WaitUntil([&] { return closed; });`, `bool ok = co_await First(stream);`.
// Depends on engine/task/TaskSystem and engine/rx.
//
// Frame waits are tested once per frame after Update, starting with the frame
// after the one in which the wait began:
// - Delay(s): s seconds of scaled time (stands still while the time scale is
//   0); Delay(0) resumes next frame. DelayUnscaled(s) follows real frame time.
// - NextFrame(), Frames(n): the next frame, n frames later (Frames(0) goes on at once).
// - WaitUntil(p) / WaitWhile(p): p is tested at once (no wait when already
//   met), then once per frame. A predicate that throws ends the task.
// - NextFixedStep(): right after the next fixed step's physics.
// - First(stream): the stream's first value, at once when it comes (even in
//   the middle of another frame phase). A stream that completes without a
//   value drops the task; FirstOrDefault gives std::nullopt instead.
//
// With g++ 12 (the project's compiler), a temporary with a destructor made in
// the expression of a co_await is destroyed twice: a lambda capturing a
// shared_ptr, a Ref or a Tween by value, or a stream built in place, then
// loses a reference count and what it points to is freed while still in use.
// Name such a value first and await the name:
//   const auto closed = [ad] { return ad->done; };  co_await WaitUntil(closed);
//   auto clicked = button.OnClickAsObservable();    co_await First(clicked);
// Captures by reference ([&], [&x]) and plain values (numbers) are safe.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/task/TaskSystem.h"

namespace Velmora::Engine {

class [[nodiscard]] FrameWait {
 public:
  explicit FrameWait(WaitSpec spec) : m_spec(std::move(spec)) {}
  FrameWait(const FrameWait&) = delete;
  FrameWait& operator=(const FrameWait&) = delete;
  ~FrameWait() {
    if (m_wait && !m_wait->done) m_wait->cancelled = true;
  }

  bool await_ready() {
    switch (m_spec.kind) {
      case WaitSpec::Kind::Frames:
        return m_spec.frames <= 0;
      case WaitSpec::Kind::Until:
        return !m_spec.predicate || m_spec.predicate();
      case WaitSpec::Kind::While:
        return !m_spec.predicate || !m_spec.predicate();
      default:
        return false;
    }
  }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) {
    m_wait = TaskSystem::Current().AddWait(m_spec, TaskDetail::RecordOf(awaiting), awaiting);
  }
  void await_resume() const noexcept {}

 private:
  WaitSpec m_spec;
  std::shared_ptr<TaskWait> m_wait;
};

inline FrameWait Delay(float seconds) {
  return FrameWait(WaitSpec{WaitSpec::Kind::ScaledSeconds, static_cast<double>(seconds), 0, {}});
}
inline FrameWait DelayUnscaled(float seconds) {
  return FrameWait(WaitSpec{WaitSpec::Kind::UnscaledSeconds, static_cast<double>(seconds), 0, {}});
}
inline FrameWait NextFrame() { return FrameWait(WaitSpec{WaitSpec::Kind::Frames, 0.0, 1, {}}); }
inline FrameWait Frames(int count) { return FrameWait(WaitSpec{WaitSpec::Kind::Frames, 0.0, count, {}}); }
inline FrameWait WaitUntil(std::function<bool()> predicate) {
  return FrameWait(WaitSpec{WaitSpec::Kind::Until, 0.0, 0, std::move(predicate)});
}
inline FrameWait WaitWhile(std::function<bool()> predicate) {
  return FrameWait(WaitSpec{WaitSpec::Kind::While, 0.0, 0, std::move(predicate)});
}
inline FrameWait NextFixedStep() { return FrameWait(WaitSpec{WaitSpec::Kind::FixedStep, 0.0, 0, {}}); }

// Waits for the first value of a stream.
template <class T, bool OrDefault>
class [[nodiscard]] StreamWait {
 public:
  explicit StreamWait(Observable<T> stream) : m_stream(std::move(stream)) {}
  StreamWait(const StreamWait&) = delete;
  StreamWait& operator=(const StreamWait&) = delete;
  ~StreamWait() {
    if (m_state) m_state->subscription.Dispose();
  }

  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> awaiting) {
    auto state = std::make_shared<State>();
    m_state = state;
    state->record = TaskDetail::RecordOf(awaiting);
    state->handle = awaiting;
    state->system = &TaskSystem::Current();
    state->subscription = m_stream.First().Subscribe(
        [state](const T& value) {
          state->value.emplace(value);
          if (state->suspended) state->system->ResumeNow(state->record, state->handle);
        },
        [state] {
          if (state->value) return;
          state->ended = true;
          if (!state->suspended) return;
          if constexpr (OrDefault)
            state->system->ResumeNow(state->record, state->handle);
          else if (state->record != nullptr)
            state->system->Stop(*state->record);
        });
    if (state->value || (state->ended && OrDefault)) return false;  // delivered at once
    if (state->ended && state->record != nullptr) state->system->Stop(*state->record);
    state->suspended = true;
    return true;
  }
  auto await_resume() {
    if constexpr (OrDefault) {
      return std::move(m_state->value);
    } else {
      return std::move(*m_state->value);
    }
  }

 private:
  struct State {
    TaskRecord* record = nullptr;
    std::coroutine_handle<> handle;
    TaskSystem* system = nullptr;
    Disposable subscription;
    std::optional<T> value;
    bool suspended = false;
    bool ended = false;
  };
  Observable<T> m_stream;
  std::shared_ptr<State> m_state;
};

template <class T>
StreamWait<T, false> First(Observable<T> stream) {
  return StreamWait<T, false>(std::move(stream));
}
template <class T>
StreamWait<T, true> FirstOrDefault(Observable<T> stream) {
  return StreamWait<T, true>(std::move(stream));
}

}  // namespace Velmora::Engine
