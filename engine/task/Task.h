// Coroutine tasks: a timed sequence written top to bottom, resumed by the
// frame loop. A function returning `Task` (or `TaskOf<T>` for a result) may
// `co_await` the waits of engine/task/Waits.h and other tasks. Depends on
// the standard library only; StartTask (engine/task/TaskSystem.h) runs them.
//
// A task is lazy: it does nothing until it is started with StartTask (which
// runs it at once up to its first wait) or awaited by another task (which
// runs it inside the awaiting one). The object owns the coroutine until then;
// dropping an unstarted task drops its coroutine without running it.
// An exception that leaves a task reaches the task awaiting it; one that
// leaves a started task ends that task and is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Velmora::Engine {

class TaskRecord;

namespace TaskDetail {

struct PromiseBase {
  // The started task this coroutine runs in (set when started or awaited).
  TaskRecord* record = nullptr;
  // The coroutine awaiting this one, resumed when it finishes.
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      const std::coroutine_handle<> next = self.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct ResultPromise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
  T TakeResult() { return std::move(*value); }
};

template <>
struct ResultPromise<void> : PromiseBase {
  void return_void() noexcept {}
  void TakeResult() {}
};

// The record of the coroutine that is awaiting; only tasks can await waits.
template <class P>
TaskRecord* RecordOf(std::coroutine_handle<P> awaiting) {
  static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits are awaited from Task coroutines");
  return awaiting.promise().record;
}

}  // namespace TaskDetail

template <class T>
class [[nodiscard]] BasicTask {
 public:
  struct promise_type : TaskDetail::ResultPromise<T> {
    BasicTask get_return_object() { return BasicTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  BasicTask() = default;
  BasicTask(BasicTask&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  BasicTask& operator=(BasicTask&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  BasicTask(const BasicTask&) = delete;
  BasicTask& operator=(const BasicTask&) = delete;
  ~BasicTask() { Reset(); }

  bool IsValid() const { return static_cast<bool>(m_handle); }
  bool IsDone() const { return m_handle && m_handle.done(); }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().record = TaskDetail::RecordOf(parent);
      child.promise().continuation = parent;
      return child;  // run the child now, inside the parent's task
    }
    T await_resume() {
      if (!child) throw std::logic_error("awaited an empty task");
      if (child.promise().exception) std::rethrow_exception(child.promise().exception);
      return child.promise().TakeResult();
    }
  };
  Awaiter operator co_await() & noexcept { return Awaiter{m_handle}; }
  Awaiter operator co_await() && noexcept { return Awaiter{m_handle}; }

  // Hands the coroutine over (to the task system).
  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  explicit BasicTask(Handle handle) : m_handle(handle) {}
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

using Task = BasicTask<void>;
template <class T>
using TaskOf = BasicTask<T>;

}  // namespace Velmora::Engine
