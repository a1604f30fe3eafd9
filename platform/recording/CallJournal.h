// The calls a recording stand-in was given, in order, each as the JSON object
// that also goes to the event log ({"op": "ShowAd", "position": ...}).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CallSink.h"

namespace Velmora::Platform {

class CallJournal {
 public:
  const std::vector<nlohmann::json>& Calls() const { return *m_calls; }
  // The calls of one operation, in order.
  std::vector<nlohmann::json> CallsOf(std::string_view op) const;
  // The operation names, in order ("ShowAd", "AdCompleted", ...).
  std::vector<std::string> Ops() const;
  void ClearCalls() { m_calls->clear(); }

 protected:
  CallSink JournalSink() const;

 private:
  // Shared with the sink, which pending ad callbacks may carry.
  std::shared_ptr<std::vector<nlohmann::json>> m_calls = std::make_shared<std::vector<nlohmann::json>>();
};

}  // namespace Velmora::Platform
