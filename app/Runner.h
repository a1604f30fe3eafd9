// Runs the game: sets up the world, the assets and the data directory, runs
// the start-up hooks, loads the first scene and steps frames until a limit or
// a quit. Presenters (the window) and observers (automation) plug in here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/Options.h"
#include "engine/core/World.h"

namespace Velmora::Platform {
class ScopedPlatform;
}

namespace Velmora::App {

class Runner {
 public:
  explicit Runner(Options options);
  ~Runner();

  // Prepares everything up to the first scene; false (after logging) on a fatal problem.
  bool Start();
  // Steps frames until the frame/second limit, a quit, or an observer stops; returns the exit code.
  int Loop();
  int Run() { return Start() ? Loop() : StartFailureCode(); }
  // After a failed Start: 2 when the command line asked for something that cannot be (a bad --sdk), else 1.
  int StartFailureCode() const { return m_startFailureCode; }

  Engine::World& GetWorld() { return *m_world; }
  const Options& GetOptions() const { return m_options; }
  // Before Start: a run mode may settle options (a screenshot run's frame limit).
  Options& MutableOptions() { return m_options; }
  // Called after every frame; returning false stops the loop.
  void AddFrameObserver(std::function<bool(Engine::World&)> observer) { m_observers.push_back(std::move(observer)); }
  // Called once the world exists, before the start-up hooks and the first scene.
  void AddWorldHook(std::function<void(Engine::World&)> hook) { m_worldHooks.push_back(std::move(hook)); }
  // Called at the end of Start, once the first scene has loaded, before the first frame.
  void AddStartedHook(std::function<void(Engine::World&)> hook) { m_startedHooks.push_back(std::move(hook)); }
  // The exit code Loop returns when an observer or the game asks for one.
  void SetExitCode(int code) { m_exitCode = code; }
  // How long one frame lasts, in seconds (1/60 headless).
  float FrameSeconds() const { return 1.0F / 60.0F; }

 private:
  Options m_options;
  std::unique_ptr<Engine::World> m_world;
  std::unique_ptr<Platform::ScopedPlatform> m_platform;  // the desktop stand-ins, for as long as the run
  std::vector<std::function<bool(Engine::World&)>> m_observers;
  std::vector<std::function<void(Engine::World&)>> m_worldHooks;
  std::vector<std::function<void(Engine::World&)>> m_startedHooks;
  int m_exitCode = 0;
  int m_startFailureCode = 1;
};

}  // namespace Velmora::App
