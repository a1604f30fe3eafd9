/*
 * Puts a record in the sink for each bridge call, before passing on an action and after asking a
 * question.
 */
#include "platform/LoggedNativeBridge.h"

namespace Velmora::Platform {

LoggedNativeBridge::LoggedNativeBridge(std::shared_ptr<INativeBridge> inner, CallSink sink)
    : m_inner(std::move(inner)), m_sink(std::move(sink)) {}

bool LoggedNativeBridge::IsHapticSupported() {
  // The inner bridge is asked first because its answer is part of the record.
  const bool answer = m_inner->IsHapticSupported();
  m_sink({{"op", "IsHapticSupported"}, {"answer", answer}});
  return answer;
}

void LoggedNativeBridge::PlayHaptic(HapticKind kind) {
  // The kind is noted both as a name and as its number, so Success appears as "success" and 3.
  m_sink({{"op", "PlayHaptic"}, {"kind", HapticKindName(kind)}, {"code", static_cast<int>(kind)}});
  m_inner->PlayHaptic(kind);
}

void LoggedNativeBridge::OpenReviewPage(const std::string& appId) {
  m_sink({{"op", "OpenReviewPage"}, {"appId", appId}});
  m_inner->OpenReviewPage(appId);
}

}  // namespace Velmora::Platform
