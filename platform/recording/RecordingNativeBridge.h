// The native bridge for tests: a scripted support answer and a journal of
// every call in order.
#pragma once

#include <memory>
#include <vector>

#include "platform/LoggedNativeBridge.h"
#include "platform/recording/CallJournal.h"

namespace Velmora::Platform {

class ScriptedNativeBridge final : public INativeBridge {
 public:
  void SetHapticSupported(bool supported) { m_supported = supported; }
  // Every feedback played, in order.
  const std::vector<HapticKind>& Played() const { return m_played; }

  bool IsHapticSupported() override { return m_supported; }
  void PlayHaptic(HapticKind kind) override { m_played.push_back(kind); }
  void OpenReviewPage(const std::string&) override {}

 private:
  bool m_supported = true;
  std::vector<HapticKind> m_played;
};

class RecordingNativeBridge final : public CallJournal, public LoggedNativeBridge {
 public:
  RecordingNativeBridge() : RecordingNativeBridge(std::make_shared<ScriptedNativeBridge>()) {}

  ScriptedNativeBridge& Script() { return *m_script; }

 private:
  explicit RecordingNativeBridge(std::shared_ptr<ScriptedNativeBridge> script)
      : LoggedNativeBridge(script, JournalSink()), m_script(std::move(script)) {}

  std::shared_ptr<ScriptedNativeBridge> m_script;
};

}  // namespace Velmora::Platform
