// The desktop publisher SDK's answers from a script, as --sdk gives them at
// start-up: {"do": "sdk", "set": "positions.skin.ready=false"} or a list of
// such settings. Later ads and queries answer by them.
#include <vector>

#include "app/automation/StepRegistry.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPublisherSdk.h"

namespace Velmora::App {

namespace {

class SdkSettingsStep final : public Step {
 public:
  explicit SdkSettingsStep(std::vector<std::string> settings) : m_settings(std::move(settings)) {}

  StepResult Begin(ScriptContext&) override {
    auto desktop = std::dynamic_pointer_cast<Platform::DesktopPublisherSdk>(Platform::Installed().sdk);
    if (!desktop) return StepResult::Failed("the desktop publisher SDK", "another SDK installed");
    Engine::LoadReport report;
    for (const auto& setting : m_settings) Platform::ApplyDesktopSetting(desktop->Settings(), setting, report);
    if (!report.Ok()) {
      std::string found = report.ToString();
      if (!found.empty() && found.back() == '\n') found.pop_back();
      return StepResult::Failed("SDK settings that apply", found);
    }
    return StepResult::Passed();
  }

 private:
  std::vector<std::string> m_settings;
};

std::unique_ptr<Step> ReadSdk(StepReader& reader) {
  const nlohmann::json& value = reader.Value("set");
  std::vector<std::string> settings;
  if (value.is_string())
    settings.push_back(value.get<std::string>());
  else if (value.is_array())
    for (const auto& entry : value) {
      if (!entry.is_string()) reader.Fail("set", "must hold KEY=VALUE texts, not " + entry.dump());
      settings.push_back(entry.get<std::string>());
    }
  else
    reader.Fail("set", "must be a KEY=VALUE text or a list of them, not " + value.dump());
  for (const auto& setting : settings)
    if (setting.find('=') == std::string::npos || setting.front() == '=')
      reader.Fail("set", "takes KEY=VALUE, not '" + setting + "'");
  return std::make_unique<SdkSettingsStep>(std::move(settings));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("sdk", Velmora::App::ReadSdk)
