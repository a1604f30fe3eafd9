// A parsed automation script: its settings and its steps in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/Step.h"
#include "engine/core/Math.h"

namespace Velmora::App {

struct ScriptSettings {
  // The screen the script's points were written for; points are scaled to the real screen.
  std::optional<Engine::Vector2> screen;
  std::optional<unsigned long long> seed;     // used when the command line gives none
  std::string scene;                          // likewise
  std::optional<long long> clockUnixSeconds;  // the calendar clock at start, moving with the frames
  double stepTimeout = 120.0;                 // real seconds any one step may take
  bool scriptedSdk = false;                   // "sdk": "scripted": ads end as the script says
};

struct ScriptStep {
  int number = 0;     // 1-based, as error messages count
  std::string label;  // "tap", "expect scene"
  std::unique_ptr<Step> step;
};

struct Script {
  ScriptSettings settings;
  std::vector<ScriptStep> steps;
};

}  // namespace Velmora::App
