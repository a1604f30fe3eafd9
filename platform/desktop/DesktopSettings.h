// What the desktop stand-ins answer: per ad position its kind, readiness,
// level enabling and countdown; the custom switches ("vlogo"), configuration
// values ("Email", "QQ"), device and build queries ("ISOPPO", "ISVIVO",
// "IsPingCe"), the exit dialog and haptic support.
//
// Three layers, each over the one before: the shipped defaults (data asset
// "DesktopSdkDefaults"), the data directory's sdk_settings.json, and
// `--sdk KEY=VALUE` options. A layer replaces the fields it names; maps merge
// key by key. The test-device query ("ISTEST") is not a setting: it is true
// only with --test-device, so that no settings file makes a player's game a
// test device.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/LoadReport.h"

namespace Velmora::Platform {

enum class AdKind {
  Rewarded,  // full screen, with a countdown: success when it runs out, failure when closed before
  Plaque,    // full screen, closable at once
  Banner,    // a strip, logged only
  Native     // shown inside a rectangle
};

struct AdPositionSettings {
  AdKind kind = AdKind::Plaque;
  std::optional<bool> ready;  // unset: the settings' adsReady
  bool enabled = true;
  int enabledFromLevel = 1;
  std::optional<float> seconds;  // countdown of a rewarded ad; unset: the settings' rewardedSeconds
  bool playAgain = false;        // the viewer asks to play again
  static void Describe(Engine::Fields<AdPositionSettings>& f);
};

struct DesktopSettings {
  bool adsReady = true;
  float rewardedSeconds = 5.0F;
  std::map<std::string, AdPositionSettings> positions;
  std::map<std::string, std::string> switches;
  std::map<std::string, std::string> config;
  std::map<std::string, bool> device;
  bool exitDialog = false;  // the SDK offers its own exit dialog
  bool hapticsSupported = true;
  static void Describe(Engine::Fields<DesktopSettings>& f);

  bool Knows(const std::string& position) const { return positions.contains(position); }
  AdKind KindOf(const std::string& position) const;
  bool IsReady(const std::string& position) const;
  bool IsEnabled(const std::string& position, int level) const;
  float CountdownOf(const std::string& position) const;
  bool PlayAgainOf(const std::string& position) const;
};

constexpr const char* kDesktopSettingsFile = "sdk_settings.json";
constexpr const char* kDesktopDefaultsAsset = "DesktopSdkDefaults";
// The one activity function the settings may not answer.
constexpr const char* kTestDeviceFunction = "ISTEST";

// Reads `json` over `settings`; problems name `file` and the field.
void ReadDesktopSettings(DesktopSettings& settings, const Engine::Json& json, const std::string& file,
                         Engine::LoadReport& report);
// The shipped defaults, then `dataDir`/sdk_settings.json when it exists. A broken file or field is
// reported and leaves what was there before.
DesktopSettings LoadDesktopSettings(const std::filesystem::path& dataDir, Engine::LoadReport& report);
// One command-line setting, "KEY=VALUE". KEY is a dotted path ("positions.skin.ready",
// "switches.vlogo") or, for short, a top-level field or a key of device, switches or config
// ("ISOPPO", "vlogo", "QQ"). VALUE is JSON (true, 3) or, failing that and for text maps, plain text.
void ApplyDesktopSetting(DesktopSettings& settings, const std::string& keyValue, Engine::LoadReport& report);

}  // namespace Velmora::Platform

template <>
struct Velmora::Engine::EnumNames<Velmora::Platform::AdKind> {
  static constexpr std::array names{"Rewarded", "Plaque", "Banner", "Native"};
};
