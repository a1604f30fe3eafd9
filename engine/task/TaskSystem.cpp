/*
 * Starts coroutine tasks, parks them on waits and resumes them when a frame or fixed step meets
 * the wait. StartCoroutine makes a record and runs the task to its first suspension; AddWait lists
 * a wait, and ResumeReady later passes its coroutine to Resume. Every ending goes through Finish,
 * which logs an exception that left the task and destroys its coroutines. During play, finished
 * records and spent waits stay listed until the outermost pass ends with Compact, because waits
 * point to their records with raw pointers.
 */
#include "engine/task/TaskSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
// Below what a frame can add, above float rounding of summed frame times.
constexpr double kTimeTolerance = 1e-5;

std::string OwnerName(Object* owner) {
  if (auto* object = dynamic_cast<GameObject*>(owner)) return object->GetTransform().Path();
  if (auto* component = dynamic_cast<Component*>(owner))
    return component->GetTransform().Path() + " (" + component->TypeName() + ")";
  return {};
}
}  // namespace

// ---------------------------------------------------------------- handle

void TaskHandle::Stop() const {
  if (auto record = m_record.lock(); record && !record->IsFinished()) record->m_system->Stop(*record);
}

bool TaskHandle::IsRunning() const {
  auto record = m_record.lock();
  return record && !record->IsFinished();
}

// ---------------------------------------------------------------- system

TaskSystem::TaskSystem(World& world) : m_world(world) {}

TaskSystem::~TaskSystem() {
  // A copy, since the destructors that Finish runs may start tasks and change m_records.
  auto records = m_records;
  for (auto& record : records) Finish(*record);
}

TaskSystem& TaskSystem::Current() { return World::Current().GetSystem<TaskSystem>(); }

TaskHandle TaskSystem::StartCoroutine(std::coroutine_handle<> root, TaskDetail::PromiseBase* promise, Object* owner) {
  auto record = std::make_shared<TaskRecord>();
  record->m_system = this;
  record->m_root = root;
  record->m_promise = promise;
  // Must be set before the first resume: waits find their task through the promise, and awaited
  // child tasks inherit it.
  promise->record = record.get();
  m_records.push_back(record);
  if (owner != nullptr) {
    record->m_hasOwner = true;
    record->m_owner = Ref<Object>(owner);
    // Read now, because the path can no longer be asked for once the owner is destroyed.
    record->m_ownerName = OwnerName(owner);
    // Dropped as soon as the owner is destroyed, not only at its next wait.
    std::weak_ptr<TaskRecord> weak = record;
    Disposable tie([weak] {
      if (auto r = weak.lock()) r->m_system->Stop(*r);
    });
    if (auto* object = dynamic_cast<GameObject*>(owner))
      tie.AddTo(*object);
    else if (auto* component = dynamic_cast<Component*>(owner))
      tie.AddTo(*component);
    record->m_ownerTie = tie;
  }
  TaskHandle handle{std::weak_ptr<TaskRecord>(record)};
  Resume(*record, root);
  return handle;
}

void TaskSystem::Resume(TaskRecord& record, std::coroutine_handle<> handle) {
  if (record.m_finished || record.m_running) return;
  // Tested before resuming, so that task code does not run on after its owner is gone.
  if (record.OwnerGone() || record.m_stopRequested) {
    Finish(record);
    return;
  }
  // The record may be released by what the task does; keep it until we are done.
  const std::shared_ptr<TaskRecord> keep = record.shared_from_this();
  record.m_running = true;
  // The handle may belong to an awaited child. When that child finishes, control passes straight
  // to its parent, so one call can run through several coroutines; hence the test of m_root below,
  // not of this handle.
  handle.resume();
  record.m_running = false;
  if (record.m_root.done() || record.m_stopRequested || record.OwnerGone()) Finish(record);
}

void TaskSystem::ResumeNow(TaskRecord* record, std::coroutine_handle<> handle) {
  if (record != nullptr) Resume(*record, handle);
}

void TaskSystem::Stop(TaskRecord& record) {
  if (record.m_finished) return;
  // A coroutine may only be destroyed while suspended. Resume reads the flag once control comes
  // back to it.
  if (record.m_running) {
    record.m_stopRequested = true;  // ends when it next suspends
    return;
  }
  Finish(record);
}

void TaskSystem::Finish(TaskRecord& record) {
  if (record.m_finished) return;
  // Set first, because disposing the tie calls Stop on this same record, which then returns at
  // once.
  record.m_finished = true;
  record.m_ownerTie.Dispose();
  const std::coroutine_handle<> root = std::exchange(record.m_root, {});
  // Only a root that ran to its end can have failed; a task stopped midway logs nothing. The
  // exception lives in the coroutine's promise, so it is read before destroy.
  if (root && root.done() && record.m_promise->exception) {
    try {
      std::rethrow_exception(record.m_promise->exception);
    } catch (const std::exception& e) {
      if (record.m_ownerName.empty())
        Log::Error("task failed: {}", e.what());
      else
        Log::Error("task of '{}' failed: {}", record.m_ownerName, e.what());
    } catch (...) {
      Log::Error("task failed with an unknown exception");
    }
  }
  record.m_promise = nullptr;
  // Destroying the coroutines runs their locals' destructors and cancels their waits.
  if (root) root.destroy();
}

std::shared_ptr<TaskWait> TaskSystem::AddWait(const WaitSpec& spec, TaskRecord* record,
                                              std::coroutine_handle<> handle) {
  auto wait = std::make_shared<TaskWait>();
  wait->spec = spec;
  wait->record = record;
  wait->handle = handle;
  wait->registeredFrame = m_world.GetTime().frameCount;
  wait->registeredFixedStep = m_fixedSteps;
  wait->remaining = spec.seconds;
  if (spec.kind == WaitSpec::Kind::Frames) wait->remaining = 0.0;
  if (spec.kind == WaitSpec::Kind::FixedStep) {
    // Fixed waits are woken through TaskFixedStepSystem, so the world is asked for it whenever one
    // is added.
    m_world.GetSystem<TaskFixedStepSystem>();
    m_fixedWaits.push_back(wait);
  } else {
    m_waits.push_back(wait);
  }
  return wait;
}

void TaskSystem::FailWait(TaskWait& wait, const char* what) {
  TaskRecord& record = *wait.record;
  // Marks the wait as spent so that later passes skip it and Compact removes it.
  wait.done = true;
  if (record.m_ownerName.empty())
    Log::Error("task failed: {}", what);
  else
    Log::Error("task of '{}' failed: {}", record.m_ownerName, what);
  Stop(record);
}

template <class Ready>
void TaskSystem::ResumeReady(std::vector<std::shared_ptr<TaskWait>>& waits, Ready&& ready) {
  // A resumed task may trigger another pass. Only the outermost one compacts, as erasing in a
  // nested pass would shift the entries under the outer index.
  const bool outer = !m_inPass;
  m_inPass = true;
  // Waits added while this pass runs are tested in the next one.
  const size_t count = waits.size();
  for (size_t i = 0; i < count && i < waits.size(); ++i) {
    const std::shared_ptr<TaskWait> wait = waits[i];
    if (wait->done || wait->cancelled || !ready(*wait)) continue;
    // Set before resuming, so a nested pass cannot resume the same wait again.
    wait->done = true;
    Resume(*wait->record, wait->handle);
  }
  if (outer) {
    m_inPass = false;
    Compact();
  }
}

void TaskSystem::OnAfterUpdate(World& world) {
  const Time& time = world.GetTime();
  const int frame = time.frameCount;
  ResumeReady(m_waits, [&](TaskWait& wait) {
    // A wait begun in frame 10 is first tested in frame 11, even with a delay of 0.
    if (wait.registeredFrame >= frame) return false;
    switch (wait.spec.kind) {
      case WaitSpec::Kind::ScaledSeconds:
        // With 0.02 s frames, a 0.05 s delay begun in frame 10 leaves 0.03, 0.01, then -0.01, and
        // resumes in frame 13.
        wait.remaining -= time.deltaTime;
        return wait.remaining <= kTimeTolerance;
      case WaitSpec::Kind::UnscaledSeconds:
        wait.remaining -= time.unscaledDeltaTime;
        return wait.remaining <= kTimeTolerance;
      case WaitSpec::Kind::Frames:
        // Three frames from frame 10: 11 - 10 and 12 - 10 are too few, 13 - 10 resumes.
        return frame - wait.registeredFrame >= wait.spec.frames;
      case WaitSpec::Kind::Until:
      case WaitSpec::Kind::While:
        try {
          const bool holds = wait.spec.predicate();
          return wait.spec.kind == WaitSpec::Kind::Until ? holds : !holds;
        } catch (const std::exception& e) {
          FailWait(wait, e.what());
          // The task has already been stopped, so there is nothing left to resume.
          return false;
        }
      case WaitSpec::Kind::FixedStep:
        return false;
    }
    return false;
  });
}

void TaskSystem::RunFixedStep() {
  // Counted before the test: a wait registered at count 4 resumes when the count reaches 5, while
  // one added during that pass holds 5 and waits for 6.
  ++m_fixedSteps;
  ResumeReady(m_fixedWaits, [this](const TaskWait& wait) { return wait.registeredFixedStep < m_fixedSteps; });
}

void TaskSystem::Compact() {
  const auto over = [](const std::shared_ptr<TaskWait>& w) { return w->done || w->cancelled; };
  std::erase_if(m_waits, over);
  std::erase_if(m_fixedWaits, over);
  std::erase_if(m_records, [](const std::shared_ptr<TaskRecord>& r) { return r->m_finished; });
}

void TaskSystem::OnShutdown(World& /*world*/) {
  // Unfinished tasks end with the world, silently.
  auto records = m_records;
  // Destroying the coroutines marks their frame waits as cancelled, so entries left in the wait
  // lists are skipped before their record pointer is read.
  for (auto& record : records) Finish(*record);
  m_records.clear();
}

int TaskSystem::RunningCount() const {
  // Finished records can linger until the next Compact, so the list's size would count too many.
  return static_cast<int>(
      std::count_if(m_records.begin(), m_records.end(), [](const auto& r) { return !r->m_finished; }));
}

int TaskSystem::PendingWaitCount() const {
  const auto pending = [](const auto& w) { return !w->done && !w->cancelled; };
  return static_cast<int>(std::count_if(m_waits.begin(), m_waits.end(), pending) +
                          std::count_if(m_fixedWaits.begin(), m_fixedWaits.end(), pending));
}

// ---------------------------------------------------------------- fixed step

TaskFixedStepSystem::TaskFixedStepSystem(World& world) : m_tasks(world.GetSystem<TaskSystem>()) {}
void TaskFixedStepSystem::OnFixedStep(World& /*world*/) { m_tasks.RunFixedStep(); }

}  // namespace Velmora::Engine
