/*
 * Keeps two lists of per-frame hooks and runs one after Update and the other after LateUpdate.
 * StreamSystem receives the world's callbacks and passes them to a shared StreamScheduler, which
 * callers may hold longer than the world. Disposing a hook, returning false or throwing only marks
 * it inactive; the outermost pass of its phase erases it afterwards. Shutdown clears the time
 * pointer, and from then on Run and AddHook do nothing.
 */
#include "engine/rx/StreamSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

Disposable StreamScheduler::AddHook(StreamPhase phase, std::function<bool(const FrameInfo&)> hook) {
  if (!IsAlive() || !hook) return Disposable();
  auto entry = std::make_shared<Hook>();
  entry->run = std::move(hook);
  Hooks(phase).hooks.push_back(entry);
  std::weak_ptr<Hook> weak = entry;
  return Disposable([weak] {
    if (auto h = weak.lock()) h->active = false;
  });
}

int StreamScheduler::FrameCount() const { return m_time != nullptr ? m_time->frameCount : 0; }

int StreamScheduler::HookCount() const {
  int count = 0;
  for (const auto& phase : m_phases)
    count += static_cast<int>(
        std::count_if(phase.hooks.begin(), phase.hooks.end(), [](const auto& h) { return h->active; }));
  return count;
}

void StreamScheduler::Run(StreamPhase phase) {
  if (!IsAlive()) return;
  PhaseHooks& p = Hooks(phase);
  const FrameInfo info{m_time->frameCount, m_time->deltaTime, m_time->unscaledDeltaTime};
  ++p.depth;
  // Hooks added while this pass runs wait for the next frame.
  const size_t count = p.hooks.size();
  // The second bound ends the pass when a hook calls Shutdown, which empties the list.
  for (size_t i = 0; i < count && i < p.hooks.size(); ++i) {
    // The copy keeps the hook alive while it runs, even if AddHook reallocates the list or
    // Shutdown drops it.
    const std::shared_ptr<Hook> hook = p.hooks[i];
    if (!hook->active) continue;
    bool keep = false;
    try {
      keep = hook->run(info);
    } catch (const std::exception& e) {
      Log::Error("a per-frame stream failed and was stopped: {}", e.what());
    }
    if (!keep) hook->active = false;
  }
  --p.depth;
  // A nested pass of the same phase must not erase, because the outer loop still indexes into the
  // list.
  if (p.depth == 0) std::erase_if(p.hooks, [](const auto& h) { return !h->active; });
}

void StreamScheduler::Shutdown() {
  m_time = nullptr;
  for (auto& phase : m_phases) {
    auto hooks = std::move(phase.hooks);
    phase.hooks.clear();
    for (auto& h : hooks) h->active = false;
  }
}

StreamSystem::StreamSystem(World& world) : m_scheduler(std::make_shared<StreamScheduler>(&world.GetTime())) {}
StreamSystem::~StreamSystem() { m_scheduler->Shutdown(); }

void StreamSystem::OnAfterUpdate(World& /*world*/) { m_scheduler->Run(StreamPhase::AfterUpdate); }
void StreamSystem::OnAfterLateUpdate(World& /*world*/) { m_scheduler->Run(StreamPhase::AfterLateUpdate); }
void StreamSystem::OnShutdown(World& /*world*/) { m_scheduler->Shutdown(); }

std::shared_ptr<StreamScheduler> StreamSystem::Current() {
  return World::Current().GetSystem<StreamSystem>().Scheduler();
}

}  // namespace Velmora::Engine
