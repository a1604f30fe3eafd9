// The publisher SDK of desktop runs, for players and testers: full-screen
// simulated ads (a rewarded one counts down; closing it early fails), native
// ads as labelled placeholders in their rectangles, answers from the desktop
// settings, statistics events and level reports appended as JSON lines to
// sdk_events.jsonl in the data directory, pages written to the log, and the
// exit dialog and quitting closing the game. Ad callbacks arrive from
// Advance, which the frame loop calls with unscaled time (DesktopPlatformDriver).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/PublisherSdk.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/SimulatedAd.h"

namespace Velmora::Platform {

struct NativeAdPlacement {
  std::string position;
  std::optional<NativeAdFrame> frame;         // opened with a screen rectangle
  Engine::Ref<Engine::GameObject> rectangle;  // opened inside a UI rectangle
  bool waitingForReady = false;               // opened "when ready" and not ready yet
};

class DesktopPublisherSdk final : public IPublisherSdk {
 public:
  static constexpr const char* kEventsFile = "sdk_events.jsonl";

  DesktopPublisherSdk(DesktopSettings settings, std::filesystem::path dataDir, bool testDevice);

  // --- the frame loop and the player
  // Counts the ad on screen down and delivers every completion that is due.
  void Advance(float unscaledSeconds);
  // The close button of the ad on screen; false when there is none.
  bool CloseAd();
  // The full-screen ad on screen, or null.
  const SimulatedAd* ShownAd() const;
  // Counts the full-screen ads opened, so that a view can tell one from the next.
  int ShownAdNumber() const { return m_screenNumber; }
  // Native ads opened and not hidden, in the order they were opened.
  const std::vector<NativeAdPlacement>& NativeAds() const { return m_natives; }
  bool IsBannerShown() const { return m_bannerShown; }
  // Seeded random answers for unattended play: now and then a full-screen ad
  // is not ready after all; otherwise the viewer either watches it to the end
  // or closes it after a while (a rewarded ad closed before its countdown has
  // run out fails), and sometimes asks to play it again. Off until called.
  void AnswerAtRandom(std::uint64_t seed);
  // Readiness and the rest can change while the game runs (scripts, testers).
  DesktopSettings& Settings() { return m_settings; }
  std::filesystem::path EventsFile() const { return m_dataDir / kEventsFile; }

  // --- IPublisherSdk
  void ShowAd(const std::string& position, AdCallback onComplete = {}) override;
  bool IsAdEnabled(const std::string& position, int level) override;
  bool IsAdReady(const std::string& position) override;
  void HideAd(const std::string& position) override;
  void ShowNativeAd(const std::string& position, const NativeAdFrame& frame) override;
  void ShowNativeAdIn(const std::string& position, Engine::Ref<Engine::GameObject> rectangle,
                      NativeAdTiming timing) override;
  std::string GetCustomSwitch(const std::string& name) override;
  std::string GetConfigValue(const std::string& name) override;
  void EnableDisplayOption() override;
  void SendEvent(const std::string& name, const EventAttributes& attributes = {}) override;
  void ReportLevelStart(const std::string& level) override;
  void ReportLevelFinish(const std::string& level, const std::string& result) override;
  void ReportLevelFail(const std::string& level, const std::string& result) override;
  bool CallActivityBool(const std::string& function) override;
  void CallActivity(const std::string& function) override;
  bool HasExitDialog() override;
  void ShowExitDialog() override;
  void OpenMoreGames() override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreement() override;
  void QuitApplication() override;

 private:
  struct Delivery {
    AdCallback onComplete;
    AdCompletion outcome;
  };
  void Later(AdCallback onComplete, AdCompletion outcome);
  void PlaceNative(NativeAdPlacement placement);
  void AppendEvent(nlohmann::json line);
  static void Quit(const char* why);
  double RandomUnit();

  std::optional<std::mt19937_64> m_random;
  std::optional<float> m_closeAfter;  // random answers: unscaled seconds until the viewer closes the ad on screen

  DesktopSettings m_settings;
  std::filesystem::path m_dataDir;
  bool m_testDevice = false;
  std::optional<SimulatedAd> m_screen;
  AdCallback m_screenCallback;
  int m_screenNumber = 0;
  std::vector<Delivery> m_deliveries;
  std::vector<NativeAdPlacement> m_natives;
  bool m_bannerShown = false;
  bool m_displayOption = false;
  bool m_eventsFileFailed = false;
  std::set<std::string> m_unknownFunctions;
};

}  // namespace Velmora::Platform
