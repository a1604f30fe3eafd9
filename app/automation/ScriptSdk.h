// The publisher SDK as scripts drive it. By default a script plays against
// the desktop SDK a player uses (simulated ads a script can tap shut), whose
// settings it can change while the game runs: switches, configuration values,
// device and build answers ("ISOPPO"), readiness. With "sdk": "scripted" in
// the script's settings the run uses the scripted SDK instead: it starts from
// the same answers, and every ad ends, the frame after it opened, as the
// script says (success, failure, not ready, play again) per position or for
// all. The test-device answer ("ISTEST") comes only from --test-device.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "platform/PublisherSdk.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/recording/ScriptedPublisherSdk.h"

namespace Velmora::App {

class ScriptSdk {
 public:
  enum class Mode { Desktop, Scripted };
  static std::optional<Mode> ModeFromName(const std::string& name);

  // Before the first scene: the scripted mode installs the scripted SDK.
  void Install(Engine::World& world, Mode mode, bool testDevice);
  Mode GetMode() const { return m_mode; }

  // One setting as --sdk KEY=VALUE takes it ("ISOPPO", true; "vlogo", "0";
  // "positions.skin.ready", false); the problem, or "".
  std::string Apply(const std::string& key, const nlohmann::json& value);
  // How ads end at `position`, or at every position (replacing what was set
  // for single positions): an outcome, or not ready (nullopt). `once` queues it
  // for the next ad at the position only.
  std::string SetOutcome(const std::optional<std::string>& position, std::optional<Platform::AdCompletion> outcome,
                         bool once);

 private:
  std::string ApplyToScripted(const std::string& key, const std::string& keyValue);
  void PushAnswers();

  Mode m_mode = Mode::Desktop;
  std::shared_ptr<Platform::ScriptedPublisherSdk> m_scripted;
  // In scripted mode: the desktop settings the scripted answers follow, so keys mean the same in both modes.
  Platform::DesktopSettings m_answers;
  bool m_testDevice = false;
  // Positions given their own readiness or outcome.
  std::set<std::string> m_positionsSet;
};

}  // namespace Velmora::App
