// A publisher SDK that describes every call (and every ad's completion) to a
// sink and passes it on. Platform::Sdk() is one of these over the installed
// implementation, writing to the event log, so that tests and scripts can
// assert on what the game asked.
#pragma once

#include <memory>

#include "platform/CallSink.h"
#include "platform/PublisherSdk.h"

namespace Velmora::Platform {

class LoggedPublisherSdk : public IPublisherSdk {
 public:
  LoggedPublisherSdk(std::shared_ptr<IPublisherSdk> inner, CallSink sink);

  const std::shared_ptr<IPublisherSdk>& Inner() const { return m_inner; }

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
  void Note(nlohmann::json call) const { m_sink(std::move(call)); }

  std::shared_ptr<IPublisherSdk> m_inner;
  CallSink m_sink;
};

}  // namespace Velmora::Platform
