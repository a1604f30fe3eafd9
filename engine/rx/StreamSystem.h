// The frame side of the streams: per-frame hooks run after Update (frame
// delays, throttles, timers, every-update streams, value-change watchers) and
// after LateUpdate (every-late-update streams), before tasks, tweens and
// rendering. Depends on engine/core.
//
// A hook added before a phase has run in this frame first runs in this
// frame's pass; one added during or after the pass first runs in the next
// frame. Hooks run in the order they were added. A hook that throws is logged
// and removed; the other hooks and the frame go on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/rx/Disposable.h"

namespace Velmora::Engine {

class Time;

enum class StreamPhase { AfterUpdate, AfterLateUpdate };

struct FrameInfo {
  int frame = 0;
  float deltaTime = 0.0F;
  float unscaledDeltaTime = 0.0F;
};

// The part of the stream system that stream operators hold on to. It outlives
// the world safely: once the world is gone it reads as dead and runs nothing.
class StreamScheduler {
 public:
  explicit StreamScheduler(const Time* time) : m_time(time) {}

  // `hook` runs once per pass of `phase`; returning false removes it.
  Disposable AddHook(StreamPhase phase, std::function<bool(const FrameInfo&)> hook);
  // The frame being played (frame counts start at 1 with the first Step).
  int FrameCount() const;
  bool IsAlive() const { return m_time != nullptr; }
  int HookCount() const;

  void Run(StreamPhase phase);
  void Shutdown();

 private:
  struct Hook {
    std::function<bool(const FrameInfo&)> run;
    bool active = true;
  };
  struct PhaseHooks {
    std::vector<std::shared_ptr<Hook>> hooks;
    int depth = 0;
    bool dirty = false;
  };
  PhaseHooks& Hooks(StreamPhase phase) { return m_phases[phase == StreamPhase::AfterUpdate ? 0 : 1]; }
  const Time* m_time;
  PhaseHooks m_phases[2];
};

class StreamSystem final : public EngineSystem {
 public:
  explicit StreamSystem(World& world);
  ~StreamSystem() override;

  // Before tasks (-200) and tweens (-150); late hooks before rendering.
  int Priority() const override { return -300; }
  void OnAfterUpdate(World& world) override;
  void OnAfterLateUpdate(World& world) override;
  void OnShutdown(World& world) override;

  const std::shared_ptr<StreamScheduler>& Scheduler() const { return m_scheduler; }
  // The scheduler of the current world.
  static std::shared_ptr<StreamScheduler> Current();

 private:
  std::shared_ptr<StreamScheduler> m_scheduler;
};

}  // namespace Velmora::Engine
