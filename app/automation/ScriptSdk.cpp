/*
 * Lets a script change the publisher SDK's answers and decide how ads end. In desktop mode, Apply
 * edits the settings of the installed desktop SDK. In scripted mode, Install puts a scripted SDK
 * in its place, m_answers holds a copy of the desktop settings, and changes go to that copy and
 * from there to m_scripted. The driver system then ends the held ads at the start of a frame.
 * Install has to run before Apply or SetOutcome in scripted mode, since it creates m_scripted.
 */
#include "app/automation/ScriptSdk.h"

#include <limits>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPublisherSdk.h"

namespace Velmora::App {

namespace {

// Ends every ad the scripted SDK holds at the start of the frame after it
// opened, as a real SDK calls back later and never inside ShowAd.
class ScriptedSdkDriver final : public Engine::EngineSystem {
 public:
  explicit ScriptedSdkDriver(Engine::World& /*world*/) {}
  int Priority() const override { return -50; }  // after input
  void Drive(std::weak_ptr<Platform::ScriptedPublisherSdk> sdk) { m_sdk = std::move(sdk); }
  void OnFrameStart(Engine::World& /*world*/) override {
    if (auto sdk = m_sdk.lock()) sdk->CompleteAll();
  }

 private:
  // Weak, so the driver does not keep the SDK alive; once the SDK is gone, OnFrameStart does
  // nothing.
  std::weak_ptr<Platform::ScriptedPublisherSdk> m_sdk;
};

// Strings go in without JSON quotes: "vlogo" with "0" gives vlogo=0, and "ISOPPO" with true gives
// ISOPPO=true.
std::string KeyValue(const std::string& key, const nlohmann::json& value) {
  return key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
}

std::string FirstProblem(const Engine::LoadReport& report) {
  return report.Ok() ? "" : report.Errors().front().message;
}

}  // namespace

// The match is exact and case-sensitive; any other name gives nullopt, which the caller has to
// handle.
std::optional<ScriptSdk::Mode> ScriptSdk::ModeFromName(const std::string& name) {
  if (name == "desktop") return Mode::Desktop;
  if (name == "scripted") return Mode::Scripted;
  return std::nullopt;
}

// Desktop mode only stores its two arguments and keeps the installed SDK. Scripted mode must copy
// the answers before Platform::Install, because they are read from the SDK that call replaces.
void ScriptSdk::Install(Engine::World& world, Mode mode, bool testDevice) {
  m_mode = mode;
  m_testDevice = testDevice;
  if (mode != Mode::Scripted) return;
  // One source of answers for both SDKs: the desktop's settings as the run made them (the shipped
  // defaults, the settings file, then --sdk), read from the desktop SDK the runner installed.
  if (auto desktop = std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk)) {
    // A copy: later changes to m_answers do not reach the desktop SDK.
    m_answers = desktop->Settings();
  } else {
    Engine::LoadReport report;
    // Without a desktop SDK the settings are loaded from the data directory; problems are logged
    // and do not stop the install.
    m_answers = Platform::LoadDesktopSettings(world.GetApplication().DataDirectory(), report);
    report.LogAll();
  }
  m_scripted = std::make_shared<Platform::ScriptedPublisherSdk>();
  // The exit panel's "sure" ends the run, as on the desktop.
  m_scripted->SetOnQuit([] {
    Engine::Log::Info("scripted SDK: closing the game (the game asked to quit)");
    // The world is looked up when the quit happens, so the callback holds no reference that could
    // outlive it.
    if (Engine::World* current = Engine::World::CurrentOrNull()) current->GetApplication().Quit();
  });
  // Manual completion leaves an opened ad pending until the driver calls CompleteAll.
  m_scripted->SetCompletionMode(Platform::AdCompletionMode::Manual);
  PushAnswers();
  for (const auto& [position, settings] : m_answers.positions) {
    if (settings.ready) m_scripted->SetReady(position, *settings.ready);
    if (!settings.enabled)
      m_scripted->SetEnabled(position, false);
    else
      m_scripted->SetEnabledFromLevel(position, settings.enabledFromLevel);
  }
  m_scripted->SetAllReady(m_answers.adsReady);
  Platform::Install({m_scripted, nullptr, nullptr});
  world.GetSystem<ScriptedSdkDriver>().Drive(m_scripted);
  Engine::Log::Info("the script's ads end as it says (scripted publisher SDK)");
}

// Sends switches, configuration and device answers again in full. Readiness and outcomes of
// positions are left out, so changing a switch does not undo what SetOutcome set.
void ScriptSdk::PushAnswers() {
  for (const auto& [name, value] : m_answers.switches) m_scripted->SetCustomSwitch(name, value);
  for (const auto& [name, value] : m_answers.config) m_scripted->SetConfigValue(name, value);
  for (const auto& [function, answer] : m_answers.device)
    if (function != Platform::kTestDeviceFunction) m_scripted->SetActivityAnswer(function, answer);
  // The loop above skips this function, so a value for it in the settings cannot replace the run's
  // own flag.
  m_scripted->SetActivityAnswer(Platform::kTestDeviceFunction, m_testDevice);
  m_scripted->SetHasExitDialog(m_answers.exitDialog);
}

std::string ScriptSdk::Apply(const std::string& key, const nlohmann::json& value) {
  const std::string keyValue = KeyValue(key, value);
  if (m_mode == Mode::Scripted) return ApplyToScripted(key, keyValue);
  auto desktop = std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk);
  if (!desktop) return "the installed publisher SDK takes no settings";
  Engine::LoadReport report;
  // The setting is tried on a copy, so a rejected one leaves the live settings as they were.
  Platform::DesktopSettings changed = desktop->Settings();
  Platform::ApplyDesktopSetting(changed, keyValue, report);
  if (!report.Ok()) return FirstProblem(report);
  desktop->Settings() = std::move(changed);
  return "";
}

// For "positions.skin.ready" the dots are at 9 and 14, so head is "positions", position is "skin"
// and field is "ready". A key without a dot is its own head. Each early return comes before
// m_answers is replaced, so a refused key changes nothing there.
std::string ScriptSdk::ApplyToScripted(const std::string& key, const std::string& keyValue) {
  Engine::LoadReport report;
  Platform::DesktopSettings changed = m_answers;
  Platform::ApplyDesktopSetting(changed, keyValue, report);
  if (!report.Ok()) return FirstProblem(report);
  // Only what the scripted SDK answers; how the desktop draws its ads means nothing to it.
  const auto dot = key.find('.');
  const std::string head = key.substr(0, dot);
  if (head == "positions") {
    const auto second = key.find('.', dot + 1);
    if (second == std::string::npos) return "give one field of a position, as in positions.skin.ready";
    const std::string position = key.substr(dot + 1, second - dot - 1);
    const std::string field = key.substr(second + 1);
    const Platform::AdPositionSettings& settings = changed.positions[position];
    if (field == "ready") {
      // A position without its own readiness takes the general adsReady value. Noting it in
      // m_positionsSet lets a later outcome for all positions reach it.
      m_scripted->SetReady(position, settings.ready.value_or(changed.adsReady));
      m_positionsSet.insert(position);
    } else if (field == "enabled" || field == "enabledFromLevel") {
      // Being disabled wins over the level: a new enabledFromLevel on a disabled position is
      // stored but does not enable it.
      if (!settings.enabled)
        m_scripted->SetEnabled(position, false);
      else
        m_scripted->SetEnabledFromLevel(position, settings.enabledFromLevel);
    } else {
      return "'" + field + "' means nothing to the scripted SDK (its ads end as the script's outcomes say)";
    }
  } else if (head == "adsReady") {
    m_scripted->SetAllReady(changed.adsReady);
  } else if (head == "rewardedSeconds") {
    return "'" + head + "' means nothing to the scripted SDK";
  }
  // Stored first, because PushAnswers reads m_answers.
  m_answers = std::move(changed);
  PushAnswers();
  return "";
}

std::string ScriptSdk::SetOutcome(const std::optional<std::string>& position,
                                  std::optional<Platform::AdCompletion> outcome, bool once) {
  // This check also guards m_scripted, which is null in desktop mode.
  if (m_mode != Mode::Scripted)
    return "ad outcomes need the scripted SDK: add \"sdk\": \"scripted\" to the script's settings";
  const Platform::AdCompletion notReady{Platform::AdResult::NotReady, false};
  if (!position) {
    // For all means every position, those set one by one before included.
    m_scripted->SetAllReady(outcome.has_value());
    if (outcome) m_scripted->SetDefaultOutcome(*outcome);
    // Install gave these positions their own readiness without listing them in m_positionsSet, so
    // they are added before the loop that overrides the listed ones.
    for (const auto& [name, settings] : m_answers.positions)
      if (settings.ready) m_positionsSet.insert(name);
    for (const auto& name : m_positionsSet) {
      m_scripted->SetReady(name, outcome.has_value());
      if (outcome) m_scripted->SetOutcome(name, *outcome);
    }
    return "";
  }
  m_positionsSet.insert(*position);
  // A queued outcome leaves the position's lasting readiness and outcome alone; a missing outcome
  // is queued as NotReady.
  if (once) {
    m_scripted->QueueOutcome(*position, outcome.value_or(notReady));
    return "";
  }
  m_scripted->SetReady(*position, outcome.has_value());
  if (outcome) m_scripted->SetOutcome(*position, *outcome);
  return "";
}

}  // namespace Velmora::App
