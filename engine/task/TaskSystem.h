// Runs started tasks: resumes their waits once per frame after Update (after
// streams, before tweens), and next-fixed-step waits right after each fixed
// step. Depends on engine/core and engine/task/Task.
//
// A task tied to an owner (an object or a component) is dropped without
// resuming when the owner is destroyed: its coroutines are destroyed, so
// their locals' destructors run, and it is never resumed again. A task can be
// stopped from outside through its handle the same way; stopped from inside
// (its owner destroyed at once by its own code, or its own handle stopped) it
// ends at its next wait. An exception that leaves a task is logged with
// Log::Error and ends that task only.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"

namespace Velmora::Engine {

class World;
class TaskSystem;

// What a task waits for; built by the functions of engine/task/Waits.h.
struct WaitSpec {
  enum class Kind { ScaledSeconds, UnscaledSeconds, Frames, Until, While, FixedStep };
  Kind kind = Kind::Frames;
  double seconds = 0.0;
  int frames = 1;
  std::function<bool()> predicate;
};

// One started task: its outermost coroutine and its owner.
class TaskRecord : public std::enable_shared_from_this<TaskRecord> {
 public:
  bool IsFinished() const { return m_finished; }

 private:
  friend class TaskSystem;
  friend class TaskHandle;
  bool OwnerGone() const { return m_hasOwner && !m_owner; }

  TaskSystem* m_system = nullptr;
  std::coroutine_handle<> m_root;
  TaskDetail::PromiseBase* m_promise = nullptr;
  bool m_hasOwner = false;
  Ref<Object> m_owner;
  std::string m_ownerName;
  Disposable m_ownerTie;
  bool m_running = false;
  bool m_stopRequested = false;
  bool m_finished = false;
};

// A handle on a started task; copies refer to the same task.
class TaskHandle {
 public:
  TaskHandle() = default;
  // Ends the task without resuming it (at its next wait when called from inside it).
  void Stop() const;
  bool IsRunning() const;

 private:
  friend class TaskSystem;
  explicit TaskHandle(std::weak_ptr<TaskRecord> record) : m_record(std::move(record)) {}
  std::weak_ptr<TaskRecord> m_record;
};

// A pending wait of a suspended coroutine.
struct TaskWait {
  WaitSpec spec;
  TaskRecord* record = nullptr;
  std::coroutine_handle<> handle;
  int registeredFrame = 0;
  long long registeredFixedStep = 0;
  double remaining = 0.0;
  bool done = false;
  bool cancelled = false;
};

class TaskSystem final : public EngineSystem {
 public:
  explicit TaskSystem(World& world);
  ~TaskSystem() override;

  int Priority() const override { return -200; }
  void OnAfterUpdate(World& world) override;
  void OnShutdown(World& world) override;

  static TaskSystem& Current();

  // Starts `task` now: it runs up to its first wait before this returns.
  template <class T>
  TaskHandle Start(BasicTask<T> task, Object* owner) {
    auto handle = task.Release();
    if (!handle) return TaskHandle();
    return StartCoroutine(handle, &handle.promise(), owner);
  }

  // Used by the waits: suspend `handle` (of `record`) until `spec` holds.
  std::shared_ptr<TaskWait> AddWait(const WaitSpec& spec, TaskRecord* record, std::coroutine_handle<> handle);
  // Resumes a coroutine whose wait was met outside the frame passes (a stream value).
  void ResumeNow(TaskRecord* record, std::coroutine_handle<> handle);
  // Ends a task without resuming it.
  void Stop(TaskRecord& record);
  // Called right after each fixed step.
  void RunFixedStep();

  int RunningCount() const;
  int PendingWaitCount() const;

 private:
  TaskHandle StartCoroutine(std::coroutine_handle<> root, TaskDetail::PromiseBase* promise, Object* owner);
  void Resume(TaskRecord& record, std::coroutine_handle<> handle);
  void Finish(TaskRecord& record);
  void FailWait(TaskWait& wait, const char* what);
  template <class Ready>
  void ResumeReady(std::vector<std::shared_ptr<TaskWait>>& waits, Ready&& ready);
  void Compact();

  World& m_world;
  std::vector<std::shared_ptr<TaskRecord>> m_records;
  std::vector<std::shared_ptr<TaskWait>> m_waits;
  std::vector<std::shared_ptr<TaskWait>> m_fixedWaits;
  long long m_fixedSteps = 0;
  bool m_inPass = false;
};

// Resumes next-fixed-step waits after the physics step (a high priority
// runs last within the fixed step).
class TaskFixedStepSystem final : public EngineSystem {
 public:
  explicit TaskFixedStepSystem(World& world);
  int Priority() const override { return 1000; }
  void OnFixedStep(World& world) override;

 private:
  TaskSystem& m_tasks;
};

// Starts a task in the current world, owned by nobody (it runs on its own),
// by an object, or by a component (alone or with its object).
template <class T>
TaskHandle StartTask(BasicTask<T> task, GameObject* owner = nullptr) {
  return TaskSystem::Current().Start(std::move(task), static_cast<Object*>(owner));
}
template <class T>
TaskHandle StartTask(BasicTask<T> task, Component* owner) {
  return TaskSystem::Current().Start(std::move(task), static_cast<Object*>(owner));
}

}  // namespace Velmora::Engine
