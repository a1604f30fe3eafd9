// The publisher SDK for tests: scripted answers (Script()) and a journal of
// every call with its arguments, in order, including each ad's completion.
//
//   auto sdk = std::make_shared<RecordingPublisherSdk>();
//   sdk->Script().QueueOutcome("double_mfzs", {AdResult::Failed, true});
//   ... the game calls ShowAd ...
//   sdk->Complete("double_mfzs");
#pragma once

#include <memory>

#include "platform/LoggedPublisherSdk.h"
#include "platform/recording/CallJournal.h"
#include "platform/recording/ScriptedPublisherSdk.h"

namespace Velmora::Platform {

class RecordingPublisherSdk final : public CallJournal, public LoggedPublisherSdk {
 public:
  RecordingPublisherSdk() : RecordingPublisherSdk(std::make_shared<ScriptedPublisherSdk>()) {}

  ScriptedPublisherSdk& Script() { return *m_script; }
  bool Complete(const std::string& position, std::optional<AdCompletion> outcome = std::nullopt) {
    return m_script->Complete(position, outcome);
  }

 private:
  explicit RecordingPublisherSdk(std::shared_ptr<ScriptedPublisherSdk> script)
      : LoggedPublisherSdk(script, JournalSink()), m_script(std::move(script)) {}

  std::shared_ptr<ScriptedPublisherSdk> m_script;
};

}  // namespace Velmora::Platform
