// A local-notification service that describes every call to a sink and
// passes it on (Platform::Notifications() writes them to the event log).
#pragma once

#include <memory>

#include "platform/CallSink.h"
#include "platform/LocalNotifications.h"

namespace Velmora::Platform {

class LoggedLocalNotifications : public ILocalNotifications {
 public:
  LoggedLocalNotifications(std::shared_ptr<ILocalNotifications> inner, CallSink sink);

  const std::shared_ptr<ILocalNotifications>& Inner() const { return m_inner; }

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;

 private:
  std::shared_ptr<ILocalNotifications> m_inner;
  CallSink m_sink;
};

}  // namespace Velmora::Platform
