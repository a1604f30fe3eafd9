// Plays an automation script in this process through the same driver and
// runner as `velmora --headless --script`, against the fixture assets, and
// keeps the exit code and the printed output. `inspect` sees the world after
// the last frame, before it goes away.
#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/automation/Automation.h"
#include "engine/core/Screen.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {

struct SessionResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

struct SessionSettings {
  std::string scene = "ProbeBoard";
  std::string eventsFile;
  std::string recordFile;
  bool stateHash = false;
  std::optional<int> frames;
  std::optional<unsigned long long> seed = 1;
  std::vector<std::string> sdkSettings;  // --sdk KEY=VALUE
  std::function<void(Engine::World&)> inspect;
};

inline SessionResult PlayScript(const std::string& scriptJson, const SessionSettings& settings = {}) {
  TempDir dir("velmora-session");
  App::Options options;
  options.headless = true;
  options.scene = settings.scene;
  options.seed = settings.seed;
  options.frames = settings.frames;
  options.dataDir = dir / "data";
  options.assetRoots = {VELMORA_TEST_FIXTURES "/assets"};
  options.scriptFile = dir.Write("script.json", scriptJson);
  options.eventsFile = settings.eventsFile;
  options.recordFile = settings.recordFile;
  options.stateHash = settings.stateHash;
  options.sdkSettings = settings.sdkSettings;

  Engine::Screen::SetSize(540, 960);
  std::ostringstream out;
  std::ostringstream err;
  SessionResult result;
  App::Automation automation(out, err);
  if (!automation.Prepare(options)) {
    result.exitCode = 2;
  } else {
    App::Runner runner(options);
    automation.Hook(runner);
    bool started = false;
    runner.AddStartedHook([&started](Engine::World&) { started = true; });
    result.exitCode = automation.Finish(runner, runner.Run());
    if (settings.inspect && started) settings.inspect(runner.GetWorld());
  }
  Engine::Screen::SetSize(540, 960);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace Velmora::Tests
