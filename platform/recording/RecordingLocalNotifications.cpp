#include "platform/recording/RecordingLocalNotifications.h"

#include <algorithm>

namespace Velmora::Platform {

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
  // Registering a channel again updates it, as the phone's service does.
  auto it = std::find_if(m_channels.begin(), m_channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != m_channels.end())
    *it = channel;
  else
    m_channels.push_back(channel);
}

}  // namespace Velmora::Platform
