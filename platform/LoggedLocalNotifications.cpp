/*
 * Notes each call in the sink, then hands the same arguments to the inner service.
 */
#include "platform/LoggedLocalNotifications.h"

#include <nlohmann/json.hpp>

namespace Velmora::Platform {

LoggedLocalNotifications::LoggedLocalNotifications(std::shared_ptr<ILocalNotifications> inner, CallSink sink)
    : m_inner(std::move(inner)), m_sink(std::move(sink)) {}

void LoggedLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // The record comes first, so it is there even if the inner call throws.
  m_sink({{"op", "RegisterChannel"}, {"channel", ToJson(channel)}});
  m_inner->RegisterChannel(channel);
}

void LoggedLocalNotifications::Schedule(const Notification& notification) {
  m_sink({{"op", "Schedule"}, {"notification", ToJson(notification)}});
  m_inner->Schedule(notification);
}

void LoggedLocalNotifications::CancelAll() {
  // The double braces make an object of the one pair; single braces would give a two-element
  // array.
  m_sink({{"op", "CancelAll"}});
  m_inner->CancelAll();
}

}  // namespace Velmora::Platform
