// A publisher SDK whose answers a test writes: ad outcomes queued per
// position (success, failure, not ready, the play-again flag), readiness,
// level enabling, switches, configuration values, activity functions and the
// exit dialog. Ads complete at once or when the test says (Complete), so that
// tests can check what happens before and after the callback.
// RecordingPublisherSdk puts a call journal in front of it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/PublisherSdk.h"

namespace Velmora::Platform {

enum class AdCompletionMode {
  Manual,    // an ad waits for Complete(position)
  Immediate  // an ad completes inside ShowAd
};

class ScriptedPublisherSdk final : public IPublisherSdk {
 public:
  // --- scripting
  void SetCompletionMode(AdCompletionMode mode) { m_mode = mode; }
  // The next ShowAd at `position` ends so; outcomes queue up in order.
  void QueueOutcome(const std::string& position, AdCompletion outcome);
  // How an ad ends when nothing is queued for its position (an ad that is not ready ends NotReady).
  void SetDefaultOutcome(AdCompletion outcome) { m_defaultOutcome = outcome; }
  // How every ad at `position` ends when nothing is queued for it (before the default outcome).
  void SetOutcome(const std::string& position, AdCompletion outcome) { m_outcomes[position] = outcome; }
  // Completes the oldest waiting ad at `position` with its outcome (or `outcome`); false when none waits.
  bool Complete(const std::string& position, std::optional<AdCompletion> outcome = std::nullopt);
  // Completes every waiting ad in the order they were opened; returns how many.
  int CompleteAll();
  // Ads opened and not yet completed (at `position`, or at all when empty).
  int PendingCount(const std::string& position = {}) const;

  void SetReady(const std::string& position, bool ready) { m_ready[position] = ready; }
  void SetAllReady(bool ready) { m_allReady = ready; }
  // The ad at `position` is enabled from this level on (1 by default; 0 never disables).
  void SetEnabledFromLevel(const std::string& position, int level) { m_enabledFrom[position] = level; }
  void SetEnabled(const std::string& position, bool enabled);
  void SetCustomSwitch(const std::string& name, std::string value) { m_switches[name] = std::move(value); }
  void SetConfigValue(const std::string& name, std::string value) { m_config[name] = std::move(value); }
  void SetActivityAnswer(const std::string& function, bool answer) { m_activity[function] = answer; }
  void SetHasExitDialog(bool has) { m_hasExitDialog = has; }
  bool DisplayOptionEnabled() const { return m_displayOption; }

  // --- IPublisherSdk
  void ShowAd(const std::string& position, AdCallback onComplete = {}) override;
  bool IsAdEnabled(const std::string& position, int level) override;
  bool IsAdReady(const std::string& position) override;
  void HideAd(const std::string&) override {}
  void ShowNativeAd(const std::string&, const NativeAdFrame&) override {}
  void ShowNativeAdIn(const std::string&, Engine::Ref<Engine::GameObject>, NativeAdTiming) override {}
  std::string GetCustomSwitch(const std::string& name) override;
  std::string GetConfigValue(const std::string& name) override;
  void EnableDisplayOption() override { m_displayOption = true; }
  void SendEvent(const std::string&, const EventAttributes& = {}) override {}
  void ReportLevelStart(const std::string&) override {}
  void ReportLevelFinish(const std::string&, const std::string&) override {}
  void ReportLevelFail(const std::string&, const std::string&) override {}
  bool CallActivityBool(const std::string& function) override;
  void CallActivity(const std::string&) override {}
  bool HasExitDialog() override { return m_hasExitDialog; }
  void ShowExitDialog() override {}
  void OpenMoreGames() override {}
  void OpenPrivacyPolicy() override {}
  void OpenUserAgreement() override {}
  void QuitApplication() override {
    if (m_onQuit) m_onQuit();
  }
  // What QuitApplication does (nothing unless set: tests watch the call instead).
  void SetOnQuit(std::function<void()> onQuit) { m_onQuit = std::move(onQuit); }

 private:
  struct Pending {
    std::string position;
    AdCompletion outcome;
    AdCallback onComplete;
  };
  AdCompletion NextOutcome(const std::string& position);
  static void Deliver(Pending pending);

  AdCompletionMode m_mode = AdCompletionMode::Manual;
  AdCompletion m_defaultOutcome;
  std::map<std::string, std::deque<AdCompletion>> m_queued;
  std::map<std::string, AdCompletion> m_outcomes;
  std::deque<Pending> m_pending;
  std::map<std::string, bool> m_ready;
  bool m_allReady = true;
  std::map<std::string, int> m_enabledFrom;
  std::map<std::string, std::string> m_switches;
  std::map<std::string, std::string> m_config;
  std::map<std::string, bool> m_activity;
  bool m_hasExitDialog = false;
  bool m_displayOption = false;
  std::function<void()> m_onQuit;
};

}  // namespace Velmora::Platform
