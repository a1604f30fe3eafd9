/*
 * Filters the recorded calls by operation and hands out the sink that appends to them.
 */
#include "platform/recording/CallJournal.h"

namespace Velmora::Platform {

std::vector<nlohmann::json> CallJournal::CallsOf(std::string_view op) const {
  std::vector<nlohmann::json> found;
  for (const auto& call : *m_calls)
    if (call.value("op", "") == op) found.push_back(call);
  return found;
}

std::vector<std::string> CallJournal::Ops() const {
  std::vector<std::string> ops;
  ops.reserve(m_calls->size());
  // A call without an "op" yields an empty name, which keeps the result aligned with Calls().
  for (const auto& call : *m_calls) ops.push_back(call.value("op", ""));
  return ops;
}

CallSink CallJournal::JournalSink() const {
  // Captures the shared list and not the journal, so a sink that outlives the journal still has a
  // list to append to.
  return [calls = m_calls](nlohmann::json call) { calls->push_back(std::move(call)); };
}

}  // namespace Velmora::Platform
